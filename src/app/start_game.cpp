/*
 * Brings the game from its launch options to the first scene. StartGame calls StartManagers, which
 * fills the function hooks of the lower modules, starts the platform, builds the persistent
 * managers and installs the presenters of dialogs and adverts. The order matters: hooks and
 * built-in settings must be in place before the platform and the managers run code that may use
 * them. Only a data folder held by another copy is handled here; other errors go on to the caller.
 */
#include "app/start_game.h"

#include "app/boot/currency_listeners.h"
#include "app/boot/firebase_controller_remote_values.h"
#include "app/boot/game_config_manager_tables.h"
#include "app/built_in_settings.h"
#include "app/loading/popup_manager_loading.h"
#include "app/map/map_controller.h"
#include "app/map/world_map_controller.h"
#include "app/sync/api_handler_start.h"
#include "app/sync/api_server_manager_hand_down.h"
#include "app/sync/support_listener_listening.h"
#include "engine/core/launch_marks.h"
#include "engine/io/settings.h"
#include "engine/scene/lifecycle.h"
#include "foundation/scenes/scene_name.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "platform/adverts.h"
#include "platform/startup.h"
#include "shop/ads/simulated_advert_window.h"
#include "social/invites/invite_manager.h"
#include "ui/analytics/apps_flyer_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/message_box/system_dialog.h"

namespace {

// What the lower floors call above them, handed down before the managers are made, whose waking may call it.
void HandDownLowerFloors() {
    HandDownFeatureTables();
    HandDownRemoteValues();
    HandDownLoadingTime();
    HandDownRequestsStart();
    HandDownLogin();
    HandDownSupportListening();
    UIUtils::openStore = [] { UIUtils::OpenStoreTab(); };
    AppsFlyerManager::keepInvitedByRefCode = InviteManager::SetInvitedByRefCode;
    LoadRestaurantManager::letGoOfMap = [] {
        // The map is looked up at each call and not stored, since it may not exist at that moment;
        // without one the call does nothing.
        if (const Ref<WorldMapController> map = WorldMapController::Instance()) map->LetGo();
    };
    // The map's links that features run through its view.
    MapView::canAutoPopupWorldTourEvent = MapController::CanAutoPopupWorldTourEvent;
    MapView::canAutoDailyQuestAlert = MapController::CanAutoDailyQuestAlert;
}

}  // namespace

void StartManagers(const LaunchOptions& options) {
    HandDownLowerFloors();
    Settings::SetBuiltIn(BuiltInSettings());
    platform::Start({options.dataDir, options.serverUrl, options.offline, options.deepLink});
    LaunchMarks::Mark("platform");
    const Ref<Node> managers = Templates::Instantiate("Managers");
    AddCurrencyListeners(managers.Get());
    // Keeps the managers across scene loads, the first of which follows in StartGame.
    Scenes::Persist(*managers);
    platform::Dialogs::SetPresenter(SystemDialog::Present);
    platform::SimulatedAdverts::SetPresenter(SimulatedAdvertWindow::Present);
    platform::SimulatedAdverts::SetWallPresenter(SimulatedOfferWallWindow::Present);
}

void StartGame(const LaunchOptions& options) {
    try {
        StartManagers(options);
        LaunchMarks::Mark("managers");
    } catch (const Prefs::FolderInUse& error) {
        // This copy touches nothing in the other's folder: it says so, and ends once the player has read it.
        Log::Warning(error.what());
        // The error may have come before StartManagers set the presenter, so it is set here for
        // the message below.
        platform::Dialogs::SetPresenter(SystemDialog::Present);
        platform::Dialogs::Show(
            {.title = Terms::Translate("title_already_running"), .message = Terms::Translate("already_running_msg")},
            [](const platform::DialogAnswer&) { Lifecycle::RequestQuit(); });
        // No scene is loaded in this case; quitting waits for the dialog's answer.
        return;
    }
    Scenes::Load(SceneName::SCENE_DOWNLOAD_DATA);
    LaunchMarks::Mark("title_loaded");
}
