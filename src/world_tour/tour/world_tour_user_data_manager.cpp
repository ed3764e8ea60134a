/*
 * Fetches the server's copy of the tour data into the local stores and models, then pushes local
 * changes on a repeating timer. Login, the choice of a save and logout reset the static flags and
 * ask for a fetch, and a successful reply sets fetchedUserData. DoSyncData is the gate for both
 * directions: until that flag is up it can only fetch, and after it the change set decides whether
 * to push. The flags are static because request callbacks can run when no instance exists, so
 * those callbacks look the instance up again and check it.
 */
#include "world_tour/tour/world_tour_user_data_manager.h"

#include "data/records/data_world_tour.h"
#include "data/records/data_world_tour_progress.h"
#include "data/save/data_manager.h"
#include "data/save/data_utils.h"
#include "foundation/events/event_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/scenes/scene_name.h"
#include "server/api/api_constants.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "server/network/internet_manager.h"
#include "server/sync/world_tour_user_data_utils.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"
#include "world_tour/screens/world_tour_button.h"
#include "world_tour/tour/world_tour_manager.h"
#include "world_tour/tour/world_tour_requests.h"

COMPONENT_FIELDS(WorldTourUserDataManager);

namespace {

constexpr float kReopenDelay = 2;

// Empty text passes because StoreAndReload turns it into an empty object. Other text has to parse
// to a JSON object, so "{}" passes, while "[]" and text that fails to parse do not.
bool IsStoreText(const std::string& text) {
    if (text.empty()) return true;
    try {
        return Json::Parse(text).IsObject();
    } catch (const JsonError&) {
        return false;
    }
}

// The stores are written before the models reload. The progress model is handed its texts, but
// dataWorldTour gets no arguments, so the stores must already hold the new data when it loads.
// Note that restData comes first here and is written last, under "world_tour".
void StoreAndReload(const std::string& restData, const std::string& ints, const std::string& floats,
                    const std::string& texts) {
    const auto orEmpty = [](const std::string& text) { return text.empty() ? std::string("{}") : text; };
    DataUtils::SetString("world_tour_data_i", orEmpty(ints));
    DataUtils::SetString("world_tour_data_f", orEmpty(floats));
    DataUtils::SetString("world_tour_data_s", orEmpty(texts));
    DataUtils::SetString("world_tour", orEmpty(restData));
    DataModel& model = DataManager::GetDataModel();
    model.dataWorldTourProgress->LoadAllDatas(orEmpty(ints), orEmpty(floats), orEmpty(texts));
    model.dataWorldTour->LoadAllDatas();
}

void RefreshMapButton() {
    if (const Ref<MapHudView> hud = MapHudView::Instance()) {
        if (hud->worldTourButton) hud->worldTourButton->UpdateButtonUi();
    }
}

}  // namespace

void WorldTourUserDataManager::Awake() {
    Base::Awake();
    // The hook captures nothing and finds the manager on each call, so a call made while there is
    // no instance does nothing.
    WorldTourUserDataUtils::scheduleSync = [] {
        if (const Ref<WorldTourUserDataManager> sync = Instance()) sync->DoSyncAfterSeconds();
    };
}

void WorldTourUserDataManager::Start() {
    EventManager::onAfterLoginEvent.Add(this, &WorldTourUserDataManager::AfterLoginEvent);
    EventManager::onAfterChooseDataEvent2.Add(this, &WorldTourUserDataManager::AfterChooseDataEvent);
    EventManager::onLogoutEvent.Add(this, &WorldTourUserDataManager::OnLogoutEvent);
}

// The wait begins when the player chooses the server's copy and ends with a successful reply, a
// login or a logout. A failed fetch does not end it; a later tick asks again.
bool WorldTourUserDataManager::IsWaitingFetchingData() {
    return needWaitForFetchingData && !fetchedUserData;
}

void WorldTourUserDataManager::GetUserData(int eventId) {
    if (DataLoginUtils::SyncUserId() == 0) return;
    // The account is remembered with the request, so that the reply can be matched against whoever
    // is logged in when it arrives.
    const int64_t account = DataLoginUtils::SyncUserId();
    // Marks the request as sent, which keeps DoSyncData from sending another for the same account
    // at each tick.
    fetchingFor = account;
    // Pushes wait for the server's copy, so a fetch that failed is asked again at the next tick rather than never.
    const auto failed = [account] {
        // Clears only its own mark. If account 5's request fails after account 8's was sent, the
        // mark stays at 8.
        if (fetchingFor == account) fetchingFor = 0;
    };
    APIHandler::SendPost(
        APIWorldTourDataGetInfo(eventId),
        [account, failed](const std::shared_ptr<APIResultBase>& reply) {
            // A reply for an earlier account is dropped before it can touch the flags or the
            // stores.
            if (account != DataLoginUtils::SyncUserId()) return;
            if (!reply || !reply->IsSucessRequest()) return failed();
            fetchedUserData = true;
            // Read before the flag is lowered, because the map popup below depends on whether the
            // player was waiting.
            const bool wasWaiting = needWaitForFetchingData;
            needWaitForFetchingData = false;
            const auto copy = std::dynamic_pointer_cast<APIWorldTourDataGetInfoResult>(reply);
            // All four texts are checked before the first is stored, so one bad text leaves the
            // local data whole instead of half replaced.
            const bool usable = copy && IsStoreText(copy->rest_data) && IsStoreText(copy->world_tour_data_i) &&
                                IsStoreText(copy->world_tour_data_f) && IsStoreText(copy->world_tour_data_s);
            const Ref<WorldTourUserDataManager> sync = Instance();
            // With a full push pending the local data wins: the copy is not applied, and the sync
            // started at the end sends the local data instead.
            if (usable && !WorldTourUserDataUtils::NeedPushAllData()) {
                ApplyServerCopy(reply);
                if (WorldTourManager::IsUnLock() && sync) sync->DoSyncAfterSeconds();
                if (wasWaiting) {
                    // The conditions are tested when the delay ends, since the player may have
                    // left the map or opened a popup meanwhile. The button is refreshed either
                    // way.
                    UIUtils::DelayCall(kReopenDelay, [] {
                        const Ref<PopupManager> popups = PopupManager::Instance();
                        if (popups && popups->IsNoActivePopup() && Scenes::ActiveName() == SceneName::SCENE_MAP &&
                            MapView::Instance()) {
                            MapView::CanAutoPopupWorldTourEvent([] {})();
                        }
                        RefreshMapButton();
                    });
                }
                return;
            }
            if (WorldTourManager::IsUnLock() && sync) sync->DoSyncAfterSeconds();
        },
        [failed](int64_t, const std::string&) { failed(); });
}

void WorldTourUserDataManager::ApplyServerCopy(const std::shared_ptr<APIResultBase>& reply) {
    // The cast is not checked here, so the caller must already know that the reply has this type;
    // GetUserData does so through `usable`.
    const auto copy = std::dynamic_pointer_cast<APIWorldTourDataGetInfoResult>(reply);
    StoreAndReload(copy->rest_data, copy->world_tour_data_i, copy->world_tour_data_f, copy->world_tour_data_s);
}

void WorldTourUserDataManager::DoGetUserData() {
    if (const WorldTourEventData* event = WorldTourManager::event_data()) GetUserData(event->id);
}

void WorldTourUserDataManager::DoSyncAfterSeconds() {
    // A running timer is kept, so repeated calls neither stack timers nor restart the interval.
    if (syncTimer.IsRunning() || isRetryPushData) return;
    syncTimer = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { DoSyncData(); }, WaitRealSeconds(0),
        WaitRealSeconds(static_cast<float>(APIConstants::DEFAULT_TIME_SCHEDULE)));
}

void WorldTourUserDataManager::StopSyncAfterSeconds() {
    syncTimer.Stop();
    retryTimer.Stop();
}

void WorldTourUserDataManager::DoSyncData() {
    if (DataLoginUtils::SyncLoginType() == -1) return;
    // Without an InternetManager the network test is skipped and the sync goes on. When offline,
    // the retry mark keeps the need to push for a later tick.
    if (InternetManager::Instance() && !InternetManager::HasInternet()) {
        WorldTourUserDataUtils::SetNeedRetryPush();
        return;
    }
    const WorldTourEventData* event = WorldTourManager::event_data();
    if (!event) {
        // With no event both timers stop, and ticks resume only when DoSyncAfterSeconds is called
        // again.
        StopSyncAfterSeconds();
        return;
    }
    // The server's copy is looked at before anything of this account is pushed over it.
    if (!fetchedUserData) {
        if (fetchingFor != DataLoginUtils::SyncUserId()) GetUserData(event->id);
        return;
    }
    if (WorldTourUserDataUtils::NeedPushData() || WorldTourUserDataUtils::NeedPushAllData()) SendAPIPushData(true);
    // The push has already taken its snapshot, so clearing now loses nothing from it, and later
    // changes start a new set.
    WorldTourUserDataUtils::ClearDictDataChanged();
}

void WorldTourUserDataManager::SendAPIPushData(bool forceAllData) {
    const WorldTourEventData* event = WorldTourManager::event_data();
    if (!event) return;
    // One snapshot feeds all four texts, so they describe the same moment.
    const Json snapshot = WorldTourUserDataUtils::GetAllDataDict();
    const auto text = [&snapshot](const char* category) {
        return WorldTourUserDataUtils::GetJsonDataByKey(snapshot, category);
    };
    // After a failure the retry mark stands in for the change set, and the next attempt takes a
    // new snapshot.
    const auto failed = [] {
        WorldTourUserDataUtils::ClearDictDataChanged();
        WorldTourUserDataUtils::SetNeedRetryPush();
        if (const Ref<WorldTourUserDataManager> sync = Instance()) sync->DoRetryPushData();
    };
    // Changes made while the push is on its way stay in the change set for the next one.
    APIHandler::SendPost(
        APIWorldTourPushData(event->id, text("world_tour"), text("world_tour_data_i"), text("world_tour_data_f"),
                             text("world_tour_data_s"), true),
        [forceAllData, failed](const std::shared_ptr<APIResultBase>& reply) {
            if (!reply || !reply->IsSucessRequest()) return failed();
            if (forceAllData) WorldTourUserDataUtils::ResetNeedRetryPush();
        },
        [failed](int64_t, const std::string&) { failed(); });
}

void WorldTourUserDataManager::DoRetryPushData() {
    const std::vector<float>& delays = APIConstants::DEFAULT_TIME_RETRY;
    // The delay follows the number of earlier retries and stays at the last entry: with three
    // delays, counts 0, 1 and 2 use their own entry, and 3 or more use the third. The list must
    // not be empty.
    const size_t index = std::min(static_cast<size_t>(pushDataRetryTimes), delays.size() - 1);
    // The retry goes through DoSyncData, so login, network, event and fetch are checked again
    // before anything is sent.
    retryTimer = MonoExtensions::InvokeSafe(this, [this] { DoSyncData(); }, delays[index]);
    ++pushDataRetryTimes;
    isRetryPushData = true;
}

// Empties the stores and models but leaves the flags and the change set alone; callers clear those
// first.
void WorldTourUserDataManager::ResetWorldTourData() {
    StoreAndReload({}, {}, {}, {});
}

void WorldTourUserDataManager::AfterLoginEvent(const std::shared_ptr<APIResultBase>& result, bool /*loginCloud*/) {
    // A failed login leaves the current state as it was.
    if (!result || !result->IsSucessRequest()) return;
    needWaitForFetchingData = false;
    fetchedUserData = false;
    fetchingFor = 0;
    DoGetUserData();
}

void WorldTourUserDataManager::AfterChooseDataEvent(bool chooseLocal) {
    if (chooseLocal) {
        WorldTourUserDataUtils::SetNeedRetryPush();
        DoSyncAfterSeconds();
        return;
    }
    // The server's copy is taken: nothing kept here may be forced over it.
    fetchedUserData = false;
    fetchingFor = 0;
    WorldTourUserDataUtils::ResetNeedRetryPush();
    WorldTourUserDataUtils::ClearDictDataChanged();
    ResetWorldTourData();
    // Raised before the fetch, so that the reply sees that the player was waiting.
    needWaitForFetchingData = true;
    if (WorldTourManager::IsUnLock()) {
        DoGetUserData();
    } else {
        // No fetch is sent while the tour is locked, so a raised flag would have no reply to lower
        // it.
        needWaitForFetchingData = false;
        StopSyncAfterSeconds();
    }
}

// The next account's server copy must be read before anything is pushed, and the emptied stores never pushed over
// it: the flag and the change set of this account go with it.
void WorldTourUserDataManager::OnLogoutEvent() {
    needWaitForFetchingData = false;
    fetchedUserData = false;
    fetchingFor = 0;
    WorldTourUserDataUtils::ResetNeedRetryPush();
    WorldTourUserDataUtils::ClearDictDataChanged();
    ResetWorldTourData();
    // fetchedUserData is already down here, so the first tick asks for the server's copy and
    // cannot push the emptied stores.
    DoSyncAfterSeconds();
    DoGetUserData();
}
