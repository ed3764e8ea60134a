// The back key, the quit confirmation and the orderly exit.

#include "app/boot/game_manager.h"
#include "app/loading/loading_controller.h"
#include "content/bundles/asset_bundle_loader.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "engine/scene/lifecycle.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "foundation/scenes/scene_name.h"
#include "kitchen/common/zanfor_utilities.h"
#include "level/pause/dont_give_up_controller.h"
#include "level/play/gameplay_manager.h"
#include "level/tutorial/tutorial_manager.h"
#include "server/login/api_server_manager.h"
#include "shop/ads/simulated_advert_window.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/ui_focus_helper.h"
#include "ui/message_box/system_dialog.h"
#include "ui/popups/popup_manager.h"

#if VELMORA_DEVELOPER_TOOLS
#include "foundation/diagnostics/developer_seam.h"
#endif

using Gameplay::GameplayManager;
using Gameplay::TutorialManager;

namespace {

constexpr const char* kQuitScene = "quit";
constexpr const char* kQuitBoxSuffix = "quit_ui";

// Until the configuration is read the confirmation counts as enabled, so an early back key can
// still ask. Afterwards the table decides, and 0 turns the question off.
bool IsQuitPopupEnabled() {
    const Ref<GameConfigManager> config = GameConfigManager::Instance();
    if (!config || !config->readConfig || !config->tableGlobal) return true;
    return config->tableGlobal->enable_quit_game_popup != 0;
}

bool IsChoosingData() {
    const Ref<APIServerManager> server = APIServerManager::Instance();
    return server && server->IsChooseData;
}

// Any one of the three signs is enough to hold back the quit question.
bool IsTutorialShown() {
    const Ref<UIFocusHelper> focus = UIFocusHelper::Instance();
    return TutorialManager::IsBubbleActive() || (focus && focus->IsActiveFocus()) || TutorialManager::HasTutorial();
}

// The popup has to be activated first, because the window is then looked up among the active ones.
// If the lookup finds no window of the expected type, the data is dropped.
void OpenDontGiveUp(const DontGiveUpController::DontGiveUpData& data) {
    GameplayManager& level = *GameplayManager::Instance();
    level.OnActivePopup(Gameplay::GAMEPLAY_POPUP_TYPE::DONT_GIVEUP, false);
    level.CurrentPopupType = Gameplay::GAMEPLAY_POPUP_TYPE::GAMEPLAY_POPUP_TYPE_COUNT;
    const Ref<UIPopWindows> window = PopupManager::Instance()->GetActiveUIPopup(UIConstants::UIDontGiveUp);
    if (const auto warning = window.As<DontGiveUpController>()) warning->SetupUi(data);
}

}  // namespace

// The "yes" slot carries the "btn_no" text and means staying; the "no" slot carries "OK" and means
// leaving. Closing the box counts as staying. Swapping a text without its callback would turn the
// answer round.
void GameManager::BuildQuitConfirmation() {
    msgBoxData = {
        .title = "title_quit_game",
        .message = "quit_confirm_msg",
        .yesText = "btn_no",
        .noText = "OK",
        .chooseYes = Bind(&GameManager::StayInGame),
        .chooseNo = Bind(&GameManager::Leave),
        .chooseClose = Bind(&GameManager::StayInGame),
        .revertBtn = true,
        .hideOutSideBtn = true,
    };
}

void GameManager::Update() {
    if (Input::KeyPressed(Key::Back)) OnBackKey();
}

// The back key only asks before quitting. An advert or a system alert takes the key itself, as on the phone.
void GameManager::OnBackKey() {
    if (SimulatedAdvertWindow::IsShowing() || SimulatedOfferWallWindow::IsShowing() || SystemDialog::IsShowing())
        return;
#if VELMORA_DEVELOPER_TOOLS
    if (DeveloperSeam::CloseByBackKey()) return;
#endif
    if (CanAskToQuit()) AskToQuit();
}

// `quitConfirm` keeps a second box from opening over the first, and `isQuiting` keeps the question
// away once the exit has begun. The existence of a loading controller alone counts as loading.
bool GameManager::CanAskToQuit() const {
    return Scenes::ActiveName() != SceneName::SCENE_DOWNLOAD_DATA && IsQuitPopupEnabled() && !quitConfirm &&
           !isQuiting && !LoadingController::Instance() && !IsChoosingData() && !IsTutorialShown();
}

void GameManager::AskToQuit() {
    // The level is paused before the box appears; `StayInGame` sends the matching "resume".
    if (ZanforUtilities::IsInGameplay()) GameplayManager::Instance()->OnPressedEscape("pause");
    quitConfirm = true;
    // The last callback only clears the flag, so that the back key can ask again; it does not
    // resume a level.
    UIUtils::ShowMsgBox(msgBoxData, kQuitBoxSuffix, {}, Bind([this] { quitConfirm = false; }));
}

void GameManager::StayInGame() {
    quitConfirm = false;
    if (ZanforUtilities::IsInGameplay()) GameplayManager::Instance()->OnPressedEscape("resume");
}

// Outside a level, or with the rival event locked, this quits at once. Otherwise the event check
// gets two ways on: the plain exit, or the callback that receives the race and shows the warning
// if its data allows that, quitting directly if not.
void GameManager::Leave() {
    if (!ZanforUtilities::IsInGameplay() || !KitchenRival::EventManager::IsUnLock()) return TryQuitApp();
    KitchenRival::EventManager::CheckHasEventRunningAndJoined(
        Bind(&GameManager::TryQuitApp), Bind([this](KitchenRival::EVENT_TYPE race) {
            const auto data = DontGiveUpController::DontGiveUpData::ForCurrentLevel(race);
            if (!data.CanAutoPopup()) return TryQuitApp();
            OpenDontGiveUp(data);
        }));
}

void GameManager::TryQuitApp() {
    if (isQuiting) return;
    // Only a level that is being played is lost by leaving.
    if (ZanforUtilities::IsInGameplay()) {
        // The loss is recorded ahead of the release and the scene change below, while the current
        // level can still be named.
        DataManager::GetDataRes(GameplayManager::CurrentRestaurant)
            ->AddToGameLoseData(GameUtils::GetLevelFormatForGoldenStar());
    }
    // Set before the work starts, so that a call arriving during the exit returns at the top and
    // the back key no longer asks.
    isQuiting = true;
    // `ScheduleNotification` catches what its list of reminders throws, but its cancelling and its
    // configuration lookup stand outside that block; this one covers them.
    try {
        ScheduleNotification();
    } catch (const std::exception&) {
        // The exit goes on.
    }
    Atlas::ReleaseUnused();
    if (const Ref<AssetBundleLoader> bundles = AssetBundleLoader::Instance()) bundles->ReleaseCachedBundle();
    Bundle::ReleaseAll();
    StartRoutine(QuitWhenUnloaded());
}

// Loads a scene holding one bare node and requests the quit only when that load is done. The
// template is defined here if none exists, so the scene needs no file of its own.
Routine GameManager::QuitWhenUnloaded() {
    const std::string path = std::string("Scenes/") + kQuitScene;
    if (!Templates::Exists(path)) Templates::Define(path, "<Node/>");
    const Shared<SceneLoad> load = Scenes::LoadAsync(kQuitScene);
    // The lambda holds its own shared reference to the load, which keeps it valid through the
    // wait.
    co_await WaitUntil([load] { return load->isDone; });
    Lifecycle::RequestQuit();
}
