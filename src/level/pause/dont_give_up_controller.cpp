/*
 * Shows the player what giving up would cost and carries out the choice. ForCurrentLevel gathers
 * the stakes, SetupUi turns them into a row of items, and the two buttons either give up or hand
 * over to Quitting::KeepPlaying. CurrentPopupType must be set before SetupUi, which picks the
 * heart message by it, and it is read again when the player gives up.
 */
#include "level/pause/dont_give_up_controller.h"

#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/resource_manager.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "engine/scene/lifecycle.h"
#include "events/recipes/event_cl_event_manager.h"
#include "events/recipes/table_event_collection.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/pause/quitting.h"
#include "level/play/gameplay_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/tutorial_map_view.h"

using namespace Gameplay;
using KitchenRival::EVENT_TYPE;

COMPONENT_FIELDS(DontGiveUpController, itemRootObj, coinObj, goldenObj, eventObj, eventBookObj, imgCoin, imgGoldenStar,
                 imgEventTarget, imgEventBook, txtCoin, txtScore, txtEventBookScore, Optional(txtForfeit),
                 continueButton);

namespace {

// The sprite may come later than the request, so the image is checked when it arrives. A null
// sprite leaves the old picture in place.
Callback<Sprite> ShowIn(Ref<Image> image) {
    return [image](Sprite sprite) {
        if (image && sprite) image->sprite = sprite;
    };
}

void Click(const std::string& buttonName) {
    APIManager::Instance()->PlaySound(TypeAudio::Sound_Click_Button);
    Log::Error(buttonName + EnumName(GameplayManager::Instance()->CurrentPopupType));
}

}  // namespace

DontGiveUpController::DontGiveUpData DontGiveUpController::DontGiveUpData::ForCurrentLevel(EVENT_TYPE joinedRace) {
    DataRestaurant& restaurant = *DataManager::GetDataRes(GameplayManager::CurrentRestaurant);
    return {
        .activeGoldenStar = !restaurant.IsContainInGameLoseData(GameUtils::GetLevelFormatForGoldenStar()),
        .eventCLIngr = EventCL::EventManager::RandomScore(),
        .krEventType = joinedRace,
        .krScore =
            joinedRace == EVENT_TYPE::COUNT ? 0 : GameplayManager::Instance()->GetCurrentEventKRScore(joinedRace),
    };
}

void DontGiveUpController::Start() {
    Base::Start();
    btnClose->onClick.Add(this, &DontGiveUpController::OnClosedpButton);
    continueButton->onClick.Add(this, &DontGiveUpController::OnContinueButton);
}

void DontGiveUpController::UpdateUI() {
    ++GameplayManager::Instance()->WarningPopupShowTimesIndex_GiveUp;
    Base::UpdateUI();
    // Cleared after the base has set up its buttons, so that a tap outside the window does not
    // answer the question.
    btnOutSide->onClick.Clear();
}

void DontGiveUpController::SetupUi(const DontGiveUpData& data) {
    // Giving up a level costs a heart as well, which the list does not show; leaving the game does not.
    const bool costsHeart =
        GameplayManager::Instance()->CurrentPopupType != GAMEPLAY_POPUP_TYPE::GAMEPLAY_POPUP_TYPE_COUNT &&
        !APIManager::HeartsUnlimited();
    if (txtForfeit) txtForfeit->SetTerm(costsHeart ? "UIPause/forfeit_message_heart" : "UIPause/forfeit_message");
    const int coins = GameplayManager::Instance()->GetCoinByMode();
    txtCoin->SetText(Strings::ToString(coins));
    coinObj->SetActive(coins > 0);
    ResourceManager::LoadSpriteFromCommonAtlas("coin_group", ShowIn(imgCoin));

    // That race scores in golden stars, so the star stands for its score too.
    const bool starRace = data.krEventType == EVENT_TYPE::GOLDEN_STAR_GALA;
    // In a GOLDEN_STAR_GALA race the star shows even if the level's own star is already lost.
    goldenObj->SetActive(data.activeGoldenStar || starRace);
    ResourceManager::LoadSpriteFromCommonAtlas("golden_star", ShowIn(imgGoldenStar));

    eventBookObj->SetActive(data.eventCLIngr != nullptr);
    if (data.eventCLIngr) {
        txtEventBookScore->SetText(Strings::ToString(data.eventCLIngr->add_score));
        // The icon's name is read before the load starts, so the callback does not reach back into
        // data.
        AssetBundleLoader::Instance()->LoadAtlasBundle(
            "iconEvent", "BundleUI", [show = ShowIn(imgEventBook), icon = data.eventCLIngr->GetFlyIcon()](Atlas atlas) {
                show(atlas.GetSprite(icon));
            });
    }

    // A score of 5 in another race shows the event item; the same 5 in the star race shows the
    // star alone.
    eventObj->SetActive(data.krScore > 0 && !starRace);
    if (eventObj->IsActiveSelf()) {
        txtScore->SetText(Strings::ToString(data.krScore));
        KitchenRival::EventManager::LoadIconEvent(data.krEventType, "", ShowIn(imgEventTarget));
    }
    // Has to follow the SetActive calls above, because it counts the active children.
    RescaleItemRoot();
}

void DontGiveUpController::RescaleItemRoot() {
    // Up to three items keep their size; a fourth shrinks the row to 0.8. Nothing here scales it
    // back up.
    if (UIUtils::ChildCountActive(itemRootObj) > 3) itemRootObj->SetLocalScale(0.8f);
}

void DontGiveUpController::OnClosedpButton() {
    Click("OnClosedpButton");
    // LOST_HEART means that the player came from the quit window, so the level is left and marked
    // lost. WARNING turns down the offer to go on and loses the level. Other types ask the
    // application to quit, with ResumeFromEscape handed to Close. The stakes are forfeited in each
    // case.
    switch (GameplayManager::Instance()->CurrentPopupType) {
        case GAMEPLAY_POPUP_TYPE::LOST_HEART:
            TutorialMapView::checkInitTutorialCondition(true);
            Close(Quitting::LeaveLevel);
            Quitting::TrackQuit(false);
            Quitting::MarkLevelLost();
            break;
        case GAMEPLAY_POPUP_TYPE::WARNING:
            Close(Quitting::LoseDeclinedLevel);
            break;
        default:
            Lifecycle::RequestQuit();
            Close(Quitting::ResumeFromEscape);
    }
    Quitting::ForfeitStakes();
}

void DontGiveUpController::OnContinueButton() {
    Click("OnContinueButton");
    Quitting::KeepPlaying(*this);
}
