/*
 * Turns the present state of hearts, rewards, sessions and events into device notifications. Each
 * schedule method returns without sending when its feature has nothing to announce. The reward
 * getters share one contract, an empty optional for nothing to claim, so that the ready-to-claim
 * reminder can treat five sources alike. The event methods work out a name and the time left, then
 * leave the sending to AnnounceEnd. The session reminder relies on the saved session count and on
 * the flag from CacheIsFirstTime, so both must be set before it is scheduled.
 */
#include "app/notifications/notification_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/hearts/heart_controller.h"
#include "data/rewards/game_rewards.h"
#include "data/rules/game_utils.h"
#include "data/save/data_utils.h"
#include "events/happiness/happiness_manager.h"
#include "events/lollipop/api_lollipop_support.h"
#include "events/lollipop/table_lollipop.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/weekly/api_event_manager.h"
#include "progression/rules/api_level_support.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "quests/daily_quests/table_daily_quest.h"
#include "server/login/data_login_utils.h"
#include "shop/store/iap_item.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/notifications/device_notification.h"

using I18nExtension::GetTextI18n;

namespace {

// Counted from the moment of scheduling, since the reward can be claimed already.
constexpr int kReadyToClaimDelaySeconds = 60;

// Dereferences the table without a check, so the config must be loaded before anything here that
// reads it.
const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

std::string ToPlayer(const std::string& term) {
    return GetTextI18n(term, {{"PLAYER_NAME", DataLoginUtils::SyncFullNameWithDefaultName()}});
}

// Hearts, boosts and gems have translated names. Any other type falls back to its enum name in
// lower case, with an "s" from a quantity of 2 up, whatever the language.
std::string ItemName(const GameRewardItem& item) {
    if (item.IsHeart()) return GetTextI18n("Notification/infinite_heart");
    if (item.IsBoost()) return GetTextI18n(GameUtils::GetBoostLocalKey(item.type));
    if (item.IsGem()) return GetTextI18n("Notification/PN_gem");
    return Strings::ToLower(EnumName(item.type)) + NotificationManager::AddS(item.quantity);
}

// The event's name is a term too, so it is translated first and then put into the sentence.
std::string AboutEvent(const std::string& term, const std::string& nameTerm) {
    return GetTextI18n(term, {{"EVENT_NAME", GetTextI18n(nameTerm)}});
}

// Sends one notification per lead time, in seconds before the end. With 5000 seconds left and
// leads of 3600 and 7200, the first goes out after 1400 seconds and the second is skipped, as its
// moment has gone by. A lead equal to the time left is skipped too, so the delay is always at
// least 1.
void AnnounceEnd(int secondsLeft, const std::vector<int>& leadTimes, const std::string& text,
                 const std::string& title) {
    for (const int lead : leadTimes) {
        if (secondsLeft > lead) {
            DeviceNotification::SendNotification(secondsLeft - lead, text, title, LocalNotificationEnum::Event_End);
        }
    }
}

}  // namespace

// Adds one on every call, so it must run once per session. A player without a saved count goes
// from 0 to 1.
void NotificationManager::CountSessionForNotification() {
    DataUtils::SetInt(PLAYER_SESSION_COUNT_KEY, GetSessionCount() + 1);
}

int NotificationManager::GetSessionCount() {
    return DataUtils::GetInt(PLAYER_SESSION_COUNT_KEY, 0);
}

// Takes a snapshot, because the answer can change while the player goes on. Until this has run the
// flag is false and the second session reminder is never sent.
void NotificationManager::CacheIsFirstTime() {
    isFirstTime = APILevelSupport::IsFirstTimePlay();
}

void NotificationManager::ScheduleFor2NdSession() {
    // Counts of 0 and 1 pass, so the reminder can be scheduled only up to the end of the first
    // counted session.
    if (GetSessionCount() > 1 || !isFirstTime) return;
    DeviceNotification::SendNotification(
        Global().pushNotificationFor2ndSession, ToPlayer("Notification/second_session_reminder_content"),
        GetTextI18n("Notification/second_session_reminder"), LocalNotificationEnum::Second_Session_Reminder);
}

void NotificationManager::ScheduleForHeartFullyRefill() {
    const double seconds = HeartController::GetFullRefillTime();
    // Zero or less means there is no refill to wait for.
    if (seconds <= 0) return;
    DeviceNotification::SendNotification(seconds, GetTextI18n("Notification/heart_refill_full_content"),
                                         GetTextI18n("Notification/heart_refill_full"),
                                         LocalNotificationEnum::Heart_Refill_Full);
}

void NotificationManager::ScheduleForReadyToClaimItem() {
    // Each reward travels with its own notification kind, so the one picked below is sent under
    // the kind of its source.
    std::vector<std::pair<std::optional<GameRewardItem>, LocalNotificationEnum>> waiting = {
        {GetRewardDailyQuestReadyToClaim(), LocalNotificationEnum::Reward_New_Daily_Quest},
        {GetRewardDailyHappinessReadyToClaim(), LocalNotificationEnum::Reward_New_Happiness},
        {GetRewardAchievementReadyToClaim(), LocalNotificationEnum::Reward_New_Achiement},
        {GetRewardLollipopReadyToClaim(), LocalNotificationEnum::Reward_New_Lollipop},
        {GetRewardFreeGemIAPReadyToClaim(), LocalNotificationEnum::Reward_New_FreeGemShop},
    };
    // Empty entries must go before the draw: the code after it reads the item without a check, and
    // each remaining reward should have the same chance.
    std::erase_if(waiting, [](const auto& candidate) { return !candidate.first; });
    if (waiting.empty()) return;

    // The result is used as an index, so this counts on Range leaving out its upper bound: with
    // three entries it may give 0, 1 or 2.
    const auto& [item, kind] = waiting[Random::Range(0, Count(waiting))];
    // A heart reward's quantity is a length of time and is written as one; the others are plain
    // counts.
    const std::string number =
        item->IsHeart() ? GameUtils::GetTimeString(item->quantity) : std::to_string(item->quantity);
    const std::string title =
        GetTextI18n("Notification/ready_to_claim_item", {{"NUMBER", number}, {"ITEM_NAME", ItemName(*item)}});
    DeviceNotification::SendNotification(kReadyToClaimDelaySeconds,
                                         ToPlayer("Notification/ready_to_claim_item_content"), title, kind);
}

void NotificationManager::EventWqtEnd() {
    const int secondsLeft = APIEventManager::GetTimeRemainingEvent();
    // Stops before any text is looked up when the event is over or has less than a second left.
    if (secondsLeft < 1) return;
    const std::string name = "Notification/event_wqt_name";
    AnnounceEnd(secondsLeft, Global().eventWqtPushNoti, AboutEvent("Notification/event_end_content", name),
                AboutEvent("Notification/event_end", name));
}

void NotificationManager::EventKitchenRivalEnd() {
    const KitchenRival::EventBase* race = KitchenRival::EventManager::GetAnyEventBaseAvailable();
    // Null means that no race is on. The time left needs no check here, as AnnounceEnd skips every
    // lead that is not below it.
    if (!race) return;
    // The name depends on what the race counts: a count_by of 2 gives the term
    // "Event/event_kr_quest_type2".
    const std::string name = Format("Event/event_kr_quest_type{}", static_cast<int>(race->currentEventData.count_by));
    AnnounceEnd(race->currentEventData.GetTimeRemain(), Global().eventKRPushNoti,
                AboutEvent("Notification/event_end", name), "");
}

void NotificationManager::EventTeamQuestEnd() {
    const int secondsLeft = GuildQuestManager::GetTimeLeft(GuildQuestManager::GetAvailableEvent());
    if (secondsLeft < 1) return;
    AnnounceEnd(secondsLeft, Global().eventTeamQuestPushNoti,
                AboutEvent("Notification/event_end", "Notification/event_team_quest_name"), "");
}

// Quantities of 0 and 1 both stay without the "s".
std::string NotificationManager::AddS(int quantity) {
    return quantity < 2 ? "" : "s";
}

std::optional<GameRewardItem> NotificationManager::GetRewardDailyQuestReadyToClaim() {
    // While daily quests are locked the task is not even asked for, and the null is handled by the
    // same check as having no unclaimed task.
    const DailyQuestData* quest = DailyQuestManager::IsUnLock() ? DailyQuestManager::GetUnClaimTask() : nullptr;
    if (!quest || quest->reward.empty()) return std::nullopt;
    // A quest may give several rewards; the notification has room for one, so the first stands for
    // all.
    return quest->reward.front();
}

std::optional<GameRewardItem> NotificationManager::GetRewardDailyHappinessReadyToClaim() {
    if (!HappinessManager::Instance()->IsUnlockHappiness()) return std::nullopt;
    const GameRewardItem* reward = HappinessManager::GetCurrentTaskTimerForNotification();
    // Copies the reward, so the caller does not hold a pointer into the happiness data.
    return reward ? std::optional(*reward) : std::nullopt;
}

std::optional<GameRewardItem> NotificationManager::GetRewardAchievementReadyToClaim() {
    // All claimable gems are announced as a single reward with this amount.
    const int gems = AchievementManager::GetAllGemCanClaim();
    if (gems < 1) return std::nullopt;
    return GameRewardItem{REWARD_TYPE::GEM, gems};
}

std::optional<GameRewardItem> NotificationManager::GetRewardLollipopReadyToClaim() {
    if (!GameUtils::IsBoostUnlocked(BOOST_TYPE::LOLLIPOP)) return std::nullopt;
    // Either condition alone rules the reward out, before the configuration is looked up.
    if (APILollipopSupport::IsCurrentFullCapacity() || APILollipopSupport::HasTimeLollipop()) return std::nullopt;
    const LollipopConfigure* generator = APILollipopSupport::GetCurrentLevelLollipopConfigure();
    // The quantity comes from the current level's configuration, so without one there is nothing
    // to name.
    if (!generator) return std::nullopt;
    return GameRewardItem{REWARD_TYPE::LOLLIPOP, generator->reward};
}

std::optional<GameRewardItem> NotificationManager::GetRewardFreeGemIAPReadyToClaim() {
    if (!IAPItem::IsFreeGemAvailable()) return std::nullopt;
    // The amount is read from the global config on each call, so the text follows the table.
    return GameRewardItem{REWARD_TYPE::GEM, Global().rewardGemInShop};
}
