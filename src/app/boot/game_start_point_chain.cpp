// The fixed set-up chain that runs once the content is current: the tables, the login and the services.

#include "app/boot/game_manager.h"
#include "app/boot/game_start_point.h"
#include "app/notifications/notification_manager.h"
#include "content/download/io_utils.h"
#include "data/config/game_config_manager.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/tournament/event_ct_api_manager.h"
#include "events/weekly/api_event_manager.h"
#include "foundation/diagnostics/logger.h"
#include "progression/rules/api_item_map_support.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/ads/tapjoy_controller.h"
#include "shop/purchases/iap_manager.h"
#include "social/chat/word_filter_manager.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/invites/invite_manager.h"
#include "support/ai_help_service_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/notifications/device_notification.h"
#include "ui/notifications/one_signal_controller.h"
#include "world_tour/tour/world_tour_manager.h"

namespace {

// The analytics code of the loading scene.
constexpr const char* kLoadingSceneCode = "S1";

// A user id of 0 keeps all four requests from starting. RunChain has begun the login by then
// without waiting for its reply, and nothing in this chain asks again later.
void FetchServerEvents() {
    if (DataLoginUtils::SyncUserId() == 0) return;
    EventCT::APIManager::GetCurrentEvent({}, {}, false);
    EventCT::APIManager::GetRewardEndEvent();
    GuildQuestManager::FetchListCurrentGuildQuest();
    GuildQuestManager::GetRewardEvents({}, false);
}

// Each step only starts its work: replies come later to their owners.
void RunChain() {
    // The steps are plain calls in a fixed order, and a throw in one skips all that follow. If
    // TapjoyController's DoInit threw, the login would already be started, but the invites, the
    // server events and LoadBuildInfo would not be reached.
    GameConfigManager::Instance()->Init();
    OneSignalController::Instance()->DoInit();
    APIServerManager::Instance()->DoLogin();
    APIItemMapSupport::RecheckAllRestKey();
    IAPManager::Instance()->InitProductPrice();
    IronSourceController::Instance()->DoInit();
    TapjoyController::Instance()->DoInit();
    GameManager::Instance()->NeedCheckTesterDevice();
    AIHelpServiceManager::DoInit();
    WordFilterManager::Init();
    InviteManager::FetchInviteClaimData();
    InviteManager::FetchInviteMeData();
    WorldTourManager::FetchEvent();
    KitchenRival::EventManager::SetupData();
    GameAnalyticManager::TrackScene(kLoadingSceneCode);
    IOUtils::ClearCacheFiles(IOUtils::USER_PROFILE_AVATAR());
    APIEventManager::CheckLastTimeEvent();
    FetchServerEvents();
    NotificationManager::CacheIsFirstTime();
    NotificationManager::CountSessionForNotification();
    DeviceNotification::TrackLastLocalNotificationClick();
    GameManager::Instance()->LoadBuildInfo();
}

}  // namespace

// The update processor calls this between its downloads and the event popups. A std::exception
// from the chain stops here, logged and tracked, so the caller goes on to its next phase just as
// after a full run.
void GameStartPoint::ReadDataConfigure() {
    try {
        RunChain();
    } catch (const std::exception& error) {
        Log::Error(std::string("ReadDataConfigure : ") + error.what());
        GameAnalyticManager::TrackEvent("ReadDataConfigure_Error");
    }
    // Logged on both paths, so it tells that the chain has ended, not that it succeeded; the error
    // event marks the other case.
    Logger::Instance()->Debug("GameStartPoint", "ReadDataConfigure end");
}
