/*
 * Links the game to the support desk: it starts the desk, describes the player to it, opens its
 * screens and keeps the unread state. DoInit hands over the callbacks, each of which is queued
 * onto the main thread. Once the desk reports itself ready, a routine on the manager asks for the
 * unread count at intervals, and the answer returns through OnUnreadCount, which updates the
 * static state and raises onAiHelpNewMsg.
 */
#include "support/ai_help_service_manager.h"

#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "data/save/data_social.h"
#include "engine/io/settings.h"
#include "foundation/routines/main_thread_invoke.h"
#include "platform/device.h"
#include "server/login/data_login_utils.h"
#include "support/support_desk.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(AIHelpServiceManager);

namespace {

// Counted in real time, so a paused or slowed game clock does not stretch the interval.
constexpr float kUnreadPollSeconds = 60;
constexpr float kUnicornSpend = 32;

// The desk may call back from a thread of its own; red dots and windows are touched only on the main thread.
void OnMainThread(std::function<void()> action) {
    MainThreadInvoke::Enqueue(std::move(action));
}

}  // namespace

Ref<AIHelpServiceManager> AIHelpServiceManager::Instance() {
    return Base::IsInstanced() ? Base::Instance()
                               : Node::Create("AIHelpServiceManager")->AddComponent<AIHelpServiceManager>();
}

std::string AIHelpServiceManager::APP_KEY() {
    return engine::Settings::Get("support_app_key");
}
std::string AIHelpServiceManager::DOMAIN() {
    return engine::Settings::Get("support_domain");
}
std::string AIHelpServiceManager::APP_ID() {
    return engine::Settings::Get("support_app_id");
}

void AIHelpServiceManager::DoInit() {
    // Called for its effect: the manager exists before the desk can report back, and OnInitialized
    // needs it to run the polling routine.
    Instance();
    SupportDesk::Init(APP_KEY(), DOMAIN(), APP_ID(),
                      {
                          .initialized = [] { OnMainThread(&AIHelpServiceManager::OnInitialized); },
                          .unreadCount = [](int count) { OnMainThread([count] { OnUnreadCount(count); }); },
                          .screenOpened = [] { OnMainThread(&AIHelpServiceManager::OnScreenOpened); },
                          .screenClosed = [] { OnMainThread(&AIHelpServiceManager::OnScreenClosed); },
                          .formSubmitted = [] { OnMainThread(&AIHelpServiceManager::OnFormSubmitted); },
                      });
}

void AIHelpServiceManager::OnInitialized() {
    aiHelpInited = true;
    // The desk learns who the player is before the first unread count is asked for.
    UpdateUserInfo();
    const Ref<AIHelpServiceManager> manager = Instance();
    // A repeated initialization finds the routine running and does not start a second loop.
    if (!manager->polling_.IsRunning()) manager->polling_ = manager->StartRoutine(manager->PollUnread());
}

Routine AIHelpServiceManager::PollUnread() {
    while (true) {
        // The first request goes out at once, then one follows each wait. Nothing is returned
        // here; the count arrives through the unreadCount callback.
        SupportDesk::FetchUnreadMessageCount();
        co_await WaitRealSeconds(kUnreadPollSeconds);
    }
}

void AIHelpServiceManager::OnUnreadCount(int count) {
    unreadMsgCount = count;
    hasNewMessage = count > 0;
    // Raised after both fields are set, so listeners that read them see the new count. It is
    // raised at every answer, even when the count has not changed.
    onAiHelpNewMsg.Raise();
    Log::Trace(Format("AIHelp unread messages: {}", count));
}

void AIHelpServiceManager::OnScreenOpened() {
    Log::Trace("AIHelp screen opened");
}

void AIHelpServiceManager::OnScreenClosed() {
    // It stays set: the push action's continuation waits for the screen that it opened.
    if (onCloseAiHelpCallBack) onCloseAiHelpCallBack();
    Log::Trace("AIHelp screen closed");
}

void AIHelpServiceManager::OnFormSubmitted() {
    Log::Trace("AIHelp form submitted");
}

void AIHelpServiceManager::OnDestroy() {
    // Stops the endless polling loop before the base class tears the manager down.
    polling_.Stop();
    Base::OnDestroy();
}

AIHelpServiceManager::UserInfo AIHelpServiceManager::DescribeUser() {
    DataCurrency& currency = *DataManager::GetDataCurrency();
    const platform::DeviceInfo& device = platform::Device::Get().Info();
    const float spent = currency.TotalMoneySpent();
    // Spending is tested before the number of purchases: 40 spent gives UNICORN whatever the
    // count, 10 spent with one purchase gives PURCHASER, and 10 with no purchase recorded gives
    // FREE. Exactly 32 is already UNICORN.
    const std::string tag = spent >= kUnicornSpend ? "UNICORN" : currency.BuyInAppCount() > 0 ? "PURCHASER" : "FREE";
    const std::string userId = DataLoginUtils::GetUserIdSetting();
    // Gems, spending and purchases are written as strings, so every number here reaches the desk
    // as text.
    Json custom = {{"user_id", userId},
                   {"device_id", DataLoginUtils::GetDeviceID()},
                   {"os", device.platformName},
                   {"device_name", device.name},
                   {"version", device.appVersion},
                   {"fb_id", DataManager::GetDataModel().social->fbId()},
                   {"gem", std::to_string(currency.Gems())},
                   {"money_spent", Format("{}", spent)},
                   {"buy_inapp", std::to_string(currency.BuyInAppCount())}};
    return {userId, DataLoginUtils::SyncFullName(), tag, std::move(custom)};
}

void AIHelpServiceManager::UpdateUserInfo() {
    UserInfo user = DescribeUser();
    // Only the custom data is moved, as the user description is not needed after this call.
    SupportDesk::UpdateUserInfo(user.userId, user.userName, user.userTag, std::move(user.customData));
    SupportDesk::SetPushToken(DataLoginUtils::GetOneSignalToken());
}

void AIHelpServiceManager::ShowFAQsWithConfig() {
    // Each screen refreshes the description first, since gems, spending or the name may have
    // changed since the last one.
    UpdateUserInfo();
    SupportDesk::ShowAllFAQSections({});
}

void AIHelpServiceManager::ShowFAQsWithConfig1(const std::string& FAQid) {
    UpdateUserInfo();
    SupportDesk::ShowSingleFAQ(FAQid, {});
}

void AIHelpServiceManager::ShowConversationWithConfig() {
    UpdateUserInfo();
    // Goes straight to human support with a greeting that carries the player's name; the two bot
    // conversations below name a story node instead.
    SupportDesk::ShowConversation({
        .intent = SupportDesk::Intent::HumanSupport,
        .welcomeMessage =
            I18nExtension::GetTextI18n("aihelp_rate_custom_message3", {{"NAME", DataLoginUtils::SyncFullName()}}),
    });
}

void AIHelpServiceManager::ShowCustomRateMessage() {
    UpdateUserInfo();
    SupportDesk::ShowConversation({.intent = SupportDesk::Intent::BotSupport, .storyNode = "rate message"});
}

void AIHelpServiceManager::ShowMissKeyMessage() {
    UpdateUserInfo();
    SupportDesk::ShowConversation({.intent = SupportDesk::Intent::BotSupport, .storyNode = "miss key"});
}

void AIHelpServiceManager::Reset() {
    unreadMsgCount = 0;
    hasNewMessage = false;
    // Tells the listeners at once instead of leaving them to the next poll. The desk's own count
    // is not touched, so that poll sets whatever the desk then reports.
    onAiHelpNewMsg.Raise();
}
