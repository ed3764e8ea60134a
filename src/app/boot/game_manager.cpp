/*
 * Acts as the hub that passes application events on to the features: logins, logouts, scene
 * changes, network state, focus and deep links. Awake claims the single instance and makes the
 * notification listener, then Start subscribes the handlers and begins the activity heartbeat. The
 * account handlers clear per-account state and fetch invites again, and a successful login may
 * start a poll for the store's new reward. The tester check is static and reaches the hub through
 * Instance() once the server has answered.
 */
#include "app/boot/game_manager.h"

#include "app/notifications/notification_manager.h"
#include "content/bundles/asset_bundle_support.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/remote/firebase_controller.h"
#include "events/popups/event_popup_manager.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/special/special_event_manager.h"
#include "foundation/device/build_info.h"
#include "foundation/events/event_manager.h"
#include "foundation/scenes/scene_name.h"
#include "level/boosters/boost_recommend_logic.h"
#include "level/play/gameplay_manager.h"
#include "platform/device.h"
#include "server/api/api_handler.h"
#include "server/login/api_login_result.h"
#include "server/network/internet_manager.h"
#include "server/player/player_requests.h"
#include "shop/special_offers/gem_special_offer_manager.h"
#include "shop/special_offers/special_offer_manager.h"
#include "shop/special_offers/special_offer_manager_v2.h"
#include "shop/starter_packs/starter_pack_manager.h"
#include "shop/starter_packs/starter_pack_v2_manager.h"
#include "shop/store/store_manager.h"
#include "social/invites/invite_manager.h"
#include "social/mail/email_manager.h"
#include "social/profile/profile_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/notifications/device_notification.h"
#include "ui/notifications/notification_listener.h"
#include "ui/notifications/one_signal_controller.h"

#include "foundation/diagnostics/developer_seam.h"

COMPONENT_FIELDS(GameManager, Optional(uiCheatCanvasParent));

namespace {

constexpr float kHeartbeatSeconds = 60;
constexpr float kStorePollSeconds = 1;
constexpr const char* kTesterTag = "IS_TESTER";
constexpr const char* kCheatCanvas = "Prefabs/UI/Common/UICheat";
constexpr const char* kBuildInfo = "BuildInfo";

void FetchInvites() {
    InviteManager::ResumeNotedClaims();
    InviteManager::FetchInviteClaimData();
    InviteManager::FetchInviteMeData();
}

void ResetRivals() {
    KitchenRival::EventManager::ResetAll();
    KitchenRival::EventManager::SetupData();
}

void MarkTester(bool isTester) {
    const char* value = isTester ? "1" : "0";
    GameAnalyticManager::SetUserProperty(kTesterTag, value);
    OneSignalController::SendTag(kTesterTag, value);
}

}  // namespace

// --- Creation and start ---

void GameManager::Awake() {
    Base::Awake();
    // Looks the hub up at every call instead of keeping a pointer, so it does not hold on to one
    // that has been destroyed.
    find = []() -> GameHubView* { return Instance().Get(); };
    // A second hub stops here: it neither reads the opening notification nor makes another
    // listener.
    if (Instance().Get() != this) return;
    // Read in Awake, ahead of the CancelAll that Start ends with.
    openedByNotification = DeviceNotification::GetLastLocalNotificationEnum();
    // The listener subscribes as it is made; a second subscription would report every tap twice.
    notificationListener = NotificationListenerFactory::CreateNotificationListener();
}

void GameManager::Start() {
    BuildQuitConfirmation();
    Subscribe();
    // OnSceneLoaded counts the scene being left, so the first load needs a previous scene to
    // count.
    lastActiveScene = SceneName::SCENE_DOWNLOAD_DATA;
    ParseRemoteServerFile();
    FetchRemoteServerFile();

    const std::string& launchLink = platform::Device::Get().launchUrl;
    if (launchLink.empty()) {
        deeplinkURL = "[none]";
    } else {
        OnDeepLinkActivated(launchLink);
    }
    // Must come before the heartbeat below, whose first pass writes a new time before it waits;
    // the other way round, the time left by the previous session would be overwritten unread.
    SpecialOfferManagerV2::ParseLastTimeActive();
    StartRoutine(IEUpdateLastActiveTime());
    DeviceNotification::CancelAll();
}

void GameManager::Subscribe() {
    EventManager::onAfterLoginEvent.Add(this, &GameManager::OnAfterLoginEvent);
    EventManager::onAfterChooseDataEvent.Add(this, &GameManager::OnAfterChooseDataEvent);
    EventManager::onAfterChooseDataEvent2.Add(this, &GameManager::OnAfterChooseDataEvent2);
    EventManager::onLogoutEvent.Add(this, &GameManager::OnLogOutEvent);
    Scenes::Loaded().Add(this, &GameManager::OnSceneLoaded);
    InternetManager::onNetWorkStateEvent.Add(this, &GameManager::OnNetworkChanged);
    platform::Device::Get().onDeepLink.Add(this, &GameManager::OnDeepLinkActivated);
}

// The subscriptions end with the hub by themselves; the listener is the platform's.
void GameManager::OnDestroy() {
    // Null in a hub that left Awake early, before a listener was made.
    if (notificationListener) notificationListener->UnSubscribe();
}

// Writes first and waits afterwards, so the stored time is at most about 60 seconds behind when
// the game is closed. Real seconds keep the pace independent of the game's time scale.
Routine GameManager::IEUpdateLastActiveTime() {
    while (true) {
        SpecialOfferManagerV2::SetLastTimeActive();
        co_await WaitRealSeconds(kHeartbeatSeconds);
    }
}

// Notifications are meant for a player who is away: they are scheduled when focus goes and
// cancelled when it returns.
void GameManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        DeviceNotification::CancelAll();
    } else {
        ScheduleNotification();
    }
}

// --- Scenes and the network ---

void GameManager::OnSceneLoaded(const std::string& sceneName) {
    // These two calls count the scene being left and must run before lastActiveScene is
    // overwritten. Going from the map to the blank scene counts the map; the next load then counts
    // the blank scene.
    EventPopupManager::Instance()->IncreaseMapCount(lastActiveScene);
    InviteManager::IncreaseMapCount(lastActiveScene);
    lastActiveScene = sceneName;
    if (sceneName == SceneName::SCENE_BLANK) {
        StarterPackManager::Instance()->ResetShowPackFail();
        if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->ResetMusicMap();
    } else if (sceneName == SceneName::SCENE_MAP && EventSP::SpecialEventManager::IsPlaySpecialEvent()) {
        Gameplay::GameplayManager::CurrentRestaurant = EventSP::SpecialEventManager::mapCurrent;
    }
}

void GameManager::OnNetworkChanged(InternetReachabilityVerifier::Status status) {
    if (status == InternetReachabilityVerifier::Status::NetVerified) ProfileManager::NeedCheckAndDoRetryPush();
}

// --- The account ---

void GameManager::OnAfterLoginEvent(const std::shared_ptr<APIResultBase>& result, bool loginCloud) {
    // The cast gives null for a missing result as well as for one of another type, so the test
    // below covers both.
    const auto login = std::dynamic_pointer_cast<APILoginResult>(result);
    if (!login || !login->IsSucessRequest()) return;
    ProfileManager::SetHaveShowPopup(false);
    InvokeCheckCountDown();
    // The player still has to choose between saves. The invites wait for that choice, and
    // OnAfterChooseDataEvent fetches them then.
    if (login->showChoicePopup == 1) return;
    FetchInvites();
    // An account that signs in again here finds the mail claims that it left waiting, with no map start to ask them.
    if (loginCloud) EmailManager::ResumePendingClaim();
}

void GameManager::OnAfterChooseDataEvent() {
    EventPopupManager::Instance()->StartDownloadEventPopupData();
    FetchInvites();
    SpecialOfferManagerV2::ResetParseLastTimeActive();
    SpecialOfferManagerV2::ParseLastTimeActive();
    ResetRivals();
}

void GameManager::OnAfterChooseDataEvent2(bool chooseLocal) {
    // Keeping the local save continues the same progress, so the counters of lost levels and the
    // popup flag go on. Otherwise they start afresh, as OnLogOutEvent also makes them.
    if (chooseLocal) return;
    StarterPackV2Manager::autoPopupCalled = false;
    BoostRecommendLogic::countLevelLose = 0;
    GemSpecialOfferManager::countLevelLose = 0;
    NotificationManager::CacheIsFirstTime();
}

void GameManager::OnLogOutEvent() {
    ProfileManager::SetHaveShowPopup(false);
    SpecialOfferManager::Reset();
    StarterPackV2Manager::autoPopupCalled = false;
    EventPopupManager::Instance()->ResetListShowEventPopupIds();
    BoostRecommendLogic::countLevelLose = 0;
    GemSpecialOfferManager::countLevelLose = 0;
    SpecialOfferManagerV2::ResetParseLastTimeActive();
    ResetRivals();
}

// --- The store's new reward ---

void GameManager::InvokeCheckCountDown() {
    const Ref<GameConfigManager> config = GameConfigManager::Instance();
    // A missing manager or table counts as the feature being switched off, so this may be called
    // before the configuration is loaded.
    const bool enabled = config && config->tableGlobal && config->tableGlobal->enable_new_reward_logic != 0;
    // Once the new reward is on there is nothing left to wait for, and no poll is started.
    if (!enabled || StoreManager::IsNewIapReward()) return;
    // Only the newest poll is kept.
    storeNewReward.Stop();
    storeNewReward = StartRoutine(CheckCountDown());
}

// Raises the event at every pass, about once a second, and once more after the loop. If a check
// turns the reward on, listeners hear of it in that same pass and again a second later, when the
// loop ends. If it is on already, the event is raised just once.
Routine GameManager::CheckCountDown() {
    while (!StoreManager::IsNewIapReward()) {
        StoreManager::CheckNewRewardLogic();
        StoreManager::RaiseOnNewRewardEvent();
        co_await WaitRealSeconds(kStorePollSeconds);
    }
    StoreManager::RaiseOnNewRewardEvent();
}

// --- The tester check and the build ---

void GameManager::NeedCheckTesterDevice() {
    // Until the server answers, the device counts as no tester's, so a result from an earlier
    // check does not linger.
    IsTester = false;
    DeveloperSeam::SetTester(false);
    DeveloperSeam::StartTools();
    APIHandler::SendPost(
        APITesterDevice(),
        [](const std::shared_ptr<APIResultBase>& result) {
            // A device is a tester's only if the answer has the expected type, reports success and
            // holds t equal to 1. Anything else, a failed request included, ends in
            // OnTesterAnswer(false).
            const auto tester = std::dynamic_pointer_cast<APITesterDeviceResult>(result);
            OnTesterAnswer(tester && tester->IsSucessRequest() && tester->t == 1);
        },
        [](int64_t, const std::string&) { OnTesterAnswer(false); });
}

// A player's build has neither the tools nor their canvas, so a tester's answer shows the panel only where they were
// built in.
void GameManager::OnTesterAnswer(bool isTester) {
    MarkTester(isTester);
    IsTester = isTester;
    DeveloperSeam::SetTester(isTester);
    // The answer may come when no hub exists. The tester state is already stored by then, and only
    // the canvas is left out.
    if (const Ref<GameManager> hub = Instance()) hub->UpdateCheatCanvas(DeveloperSeam::PanelWanted());
}

void GameManager::UpdateCheatCanvas(bool show) {
    if (!show) return;
    if (!uiCheatCanvas) {
        // The developer tools ship their canvas only in builds that have them.
        if (!Templates::Exists(kCheatCanvas)) return;
        // The canvas is created at the first showing and kept, so later calls merely activate it.
        // The parent field is optional; without it the canvas goes under the hub's own node.
        uiCheatCanvas = Templates::Instantiate(kCheatCanvas, uiCheatCanvasParent ? uiCheatCanvasParent : node());
        UIUtils::Reset(uiCheatCanvas);
    }
    uiCheatCanvas->SetActive(true);
}

void GameManager::LoadBuildInfo() {
    try {
        const std::optional<std::string> text = Resources::LoadText(kBuildInfo);
        if (!text) return;
        // The text is parsed before the assignment, so a malformed record leaves Build_Version
        // untouched, just as a missing one does. UIDeleteAbout shows this value beside the app's
        // version.
        AssetBundleSupport::Build_Version = ParseJson<Velmora::Build::BuildInfo>(*text).build_code;
    } catch (const std::exception&) {
        // The build's own number stays.
    }
}
