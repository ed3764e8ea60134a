/*
 * Asks for confirmation before a level is left, and runs the steps of leaving it. A confirmed quit
 * passes the golden box check, then the race check, and ends in QuitNow or, for a player in a
 * race, in WarnOfForfeitsOrQuit. That one closes this window first and opens the list of stakes,
 * or quits through OnQuitLevel if there are none. Both ways out leave the level, track the quit
 * and forfeit the stakes.
 */
#include "level/pause/lost_heart_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "events/golden_box/golden_box_controller.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "kitchen/config/configs_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/pause/quitting.h"
#include "level/play/gameplay_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_map_view.h"
#include "ui/hearts/heart_animation.h"
#include "ui/popups/popup_manager.h"
#include "world_tour/tour/world_tour_manager.h"

using namespace Gameplay;
using DontGiveUpData = DontGiveUpController::DontGiveUpData;

COMPONENT_FIELDS(LostHeartController, btnYes, btnNo, numberText, Optional(txtMessage), heartAnimation,
                 heartWorldTourAnim);

namespace {

void WarnOfForfeitsOrQuit(KitchenRival::EVENT_TYPE race) {
    const DontGiveUpData data = DontGiveUpData::ForCurrentLevel(race);
    // With no star, book ingredient or race score to lose, there is nothing to warn about.
    if (!data.CanAutoPopup()) return LostHeartController::OnQuitLevel();
    GameplayManager::Instance()->OnActivePopup(GAMEPLAY_POPUP_TYPE::DONT_GIVEUP, false);
    // Must be set before SetupUi, which reads it for the heart message. It also makes the next
    // window's close button leave the level instead of the game.
    GameplayManager::Instance()->CurrentPopupType = GAMEPLAY_POPUP_TYPE::LOST_HEART;
    const Ref<UIPopWindows> window = PopupManager::Instance()->GetActiveUIPopup(UIConstants::UIDontGiveUp);
    if (const auto warning = window.As<DontGiveUpController>()) warning->SetupUi(data);
}

}  // namespace

void LostHeartController::UpdateUI() {
    Base::UpdateUI();
    Setups();
}

void LostHeartController::Setups() {
    // The names can mislead: btnYes keeps playing, just as btnClose does, and btnNo quits.
    btnYes->onClick.Add(this, &LostHeartController::OnPressed_Close);
    btnClose->onClick.Add(this, &LostHeartController::OnPressed_Close);
    btnNo->onClick.Add(this, &LostHeartController::OnPressed_OK);
    // A cost of 1 reads "-1".
    numberText->SetText(Format("-{}", ConfigsManager::Instance()->HeartsWhenQuitGameplay()));
    // While hearts are unlimited, leaving takes none, and the window must not say otherwise.
    const bool unlimited = APIManager::HeartsUnlimited();
    numberText->SetActive(!unlimited);
    if (txtMessage) txtMessage->SetTerm(unlimited ? "UIPause/quit_message_unlimited" : "UIPause/quit_message");
    if (WorldTourManager::isPlaying && GameConfigManager::Instance()->tableGlobal->world_tour_new_live_system == 1) {
        heartAnimation->SetActive(false);
        // SetHeart and SetHeartIdle play on heartAnimation, so swapping the reference is enough to
        // send them to the world tour heart. If this runs again, it hides and shows that same
        // heart.
        heartAnimation = heartWorldTourAnim;
        heartAnimation->SetActive(true);
    }
}

void LostHeartController::SetHeart() {
    if (!IsActiveInTree()) return;
    heartAnimation->PlayBroken();
    // The window can be hidden during these 1.5 seconds, which is why SetHeartIdle checks again.
    Invoke("SetHeartIdle", 1.5f, [this] { SetHeartIdle(); });
}

void LostHeartController::SetHeartIdle() {
    if (IsActiveInTree()) heartAnimation->PlayIdle();
}

void LostHeartController::OnPressed_Close() {
    APIManager::Instance()->PlaySound(TypeAudio::Sound_Click_Button);
    Close(Quitting::ResumeLevel);
}

void LostHeartController::OnPressed_OK() {
    // If the golden box answers true, the tap ends here: nothing is quit and this window stays.
    if (const auto goldenBox = GoldenBoxController::Instance(); goldenBox && goldenBox->CheckShowWarning()) return;
    APIManager::Instance()->PlaySound(TypeAudio::Sound_Click_Button);
    if (!KitchenRival::EventManager::IsUnLock()) return QuitNow();
    // The first callback quits directly; the second receives the race. Its inner lambda holds the
    // race by value and not this window, since it runs as the window closes.
    KitchenRival::EventManager::CheckHasEventRunningAndJoined(
        Bind(&LostHeartController::QuitNow),
        Bind([this](KitchenRival::EVENT_TYPE race) { OnCloseImmediately([race] { WarnOfForfeitsOrQuit(race); }); }));
}

void LostHeartController::QuitNow() {
    // The window stays a moment longer, and a second tap must not cost a second heart.
    btnYes->onClick.Clear();
    btnNo->onClick.Clear();
    RemoveBtnListeners();

    TutorialMapView::checkInitTutorialCondition(true);
    // The delay holds back just the closing and the leaving. The quit is tracked and the stakes
    // are forfeited at once, in the lines below.
    UIUtils::DelayCall(0.2f, Bind([this] { Close(Quitting::LeaveLevel); })).SetTarget(this);
    TrackingQuitGame();
    Quitting::ForfeitStakes();
}

void LostHeartController::OnQuitLevel() {
    // Static, because it is called when this window has already been closed. With no window to
    // wait for, it leaves the level directly.
    TutorialMapView::checkInitTutorialCondition(true);
    Quitting::LeaveLevel();
    TrackingQuitGame();
    Quitting::ForfeitStakes();
    Quitting::MarkLevelLost();
}

void LostHeartController::TrackingQuitGame() {
    Quitting::TrackQuit(WorldTourManager::isPlaying);
}

DontGiveUpData LostHeartController::GetDontGiveUpData() {
    const KitchenRival::EventBase* race = KitchenRival::EventManager::GetAnyEventBaseAvailable();
    // There may be no race, or one that the player has not joined; both are passed on as COUNT.
    const bool joined = race && race->currentEventData.is_join;
    return DontGiveUpData::ForCurrentLevel(joined ? race->currentEventData.count_by : KitchenRival::EVENT_TYPE::COUNT);
}
