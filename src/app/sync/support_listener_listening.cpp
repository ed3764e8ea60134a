/*
 * Subscribes the support listener to the login, save choice and logout events. A login may show a
 * reward, while a chosen or forced save caches the restaurants the map needs to move the player.
 * The handlers are set up when the listener calls the `listen` hook, not when the hook is handed
 * down.
 */
#include "app/sync/support_listener_listening.h"

#include "data/rules/game_utils.h"
#include "events/recipes/event_cl_event_manager.h"
#include "events/tournament/event_ct_api_manager.h"
#include "foundation/events/event_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "server/login/api_login_result.h"
#include "server/login/data_login_utils.h"
#include "server/login/support_listener.h"
#include "server/sync/data_sync_utils.h"

namespace {

// Where the chosen save moves the player, kept until the map has gone there.
void CacheChoice(SupportListener& choice) {
    choice.IsChooseData = true;
    choice.idRestSync = DataSyncUtils::sycnResId;
    // The id comes from the sync and is turned into an index here, so idRestSync must be set
    // first.
    choice.indexRestSync = APIItemMapSupport::GetIndexResById(choice.idRestSync);
    choice.idRestCanPlay = APIItemMapSupport::GetLastRestCanPlayNow();
    if (GameUtils::HasInternet()) EventCT::APIManager::FetchNewDataEvent();

    // There is no move to make without a playable restaurant (-1) or when the save's restaurant is
    // already the current one. With both at 3, for example, the cache is reset and
    // indexRestCanPlay is not looked up.
    if (choice.idRestCanPlay == -1 || choice.idRestSync == Gameplay::GameplayManager::CurrentRestaurant)
        return choice.ResetCacheChooseData();
    choice.indexRestCanPlay = APIItemMapSupport::GetIndexResById(choice.idRestCanPlay);
}

void OnAfterLogin(const std::shared_ptr<APIResultBase>& result, bool) {
    EventCL::EventManager::CheckHasEvent();
    const auto login = std::dynamic_pointer_cast<APILoginResult>(result);
    // The cast gives null for a result of another type, and such a login brings no reward; neither
    // does one whose firstLoginCloud is 0.
    if (!login || login->firstLoginCloud == 0 || GameUtils::InSceneDownloadData()) return;
    DataLoginUtils::ShowLoginReward({0, 0}, [] { EventManager::RaiseOnClaimGiftBoxLogin(); });
}

void Listen(SupportListener& listener) {
    // The handlers below keep this raw pointer, so the listener must outlive its subscriptions.
    SupportListener* const self = &listener;
    EventManager::onAfterLoginEvent.Add(self, &OnAfterLogin);
    EventManager::onAfterChooseDataEvent.Add(self, [self] { CacheChoice(*self); });
    // Data that is forced on the player takes the same path as a chosen save.
    EventManager::onForceSetData.Add(self, [self] { CacheChoice(*self); });
    // Keeping this device's save is no new start: the map is not led to the running tournament again.
    EventManager::onAfterChooseDataEvent2.Add(self, [](bool chooseLocal) {
        if (chooseLocal) EventCT::APIManager::firstTimeLogin = false;
    });
    EventManager::onLogoutEvent.Add(self, [] { EventCT::APIManager::FetchNewDataEvent(); });
}

}  // namespace

void HandDownSupportListening() {
    SupportListener::listen = Listen;
}
