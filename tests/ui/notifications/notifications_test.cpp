/*
 * Checks reminders that the game schedules on the device and pushes that arrive from outside.
 * Reminders go through DeviceNotification into the platform's list, which the tests read back with
 * the kind stored in each entry. A tapped push is kept by OneSignalCustomAction until the start-up
 * chain reads it, acts on it and calls the chain's continuation. The chain has to go on whatever
 * the push holds, or the steps after it would wait forever.
 */
#include "app/notifications/notification_general_reminder.h"
#include "app/notifications/notification_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "harness/reporting_test.h"
#include "platform/local_notifications.h"
#include "platform/push.h"
#include "ui/notifications/device_notification.h"
#include "ui/notifications/one_signal_controller.h"
#include "ui/notifications/one_signal_custom_action.h"

namespace {

using enum LocalNotificationEnum;

class Notifications : public ReportingTest {
protected:
    // Moves the clock to noon of the next day, so that the hours below do not depend on when the
    // test runs. At 15:00 the jump is 36 - 15 = 21 hours, and it is always forward.
    Notifications() { Clock::JumpWallClock((DateTime::Today().AddHours(24 + 12) - DateTime::Now()).TotalSeconds()); }

    static std::vector<platform::LocalNotification> Scheduled() {
        return platform::LocalNotifications::Get().Scheduled();
    }

    static std::vector<LocalNotificationEnum> ScheduledKinds() {
        std::vector<LocalNotificationEnum> kinds;
        // The kind is read without a check, so the entries must carry readable data.
        for (const auto& each : Scheduled()) kinds.push_back(*DeviceNotification::ReadKind(each.intentData));
        return kinds;
    }

    static void TapPush(const Json& data) {
        // The controller has to be set up before the tap is raised, or it would not hear it.
        OneSignalController::Instance()->DoInit();
        platform::Push::Get().onTapped.Raise({.id = "p1", .additionalData = data.Write()});
    }

    void RunChain() {
        OneSignalCustomAction::CheckOneSignalCustomAction([this] { ++continued; });
    }

    int continued = 0;
};

TEST_F(Notifications, QuietHoursAndTheSwitchDropReminders) {
    // Counted from noon, these fall at about 21:59, 22:01, 6:59 and 7:01. The two in the middle
    // lie in the quiet hours and are dropped, not moved to the morning.
    for (const double hours : {9.99, 10.01, 18.99, 19.01})
        DeviceNotification::SendNotification(hours * 3600, "text", "", Daily_Quest);
    ASSERT_EQ(Scheduled().size(), 2u);
    EXPECT_EQ(Scheduled()[0].fireTime.Hour(), 21);
    EXPECT_EQ(Scheduled()[1].fireTime.Hour(), 7);
    EXPECT_EQ(Scheduled()[0].title, "Velmora");
    EXPECT_EQ(Scheduled()[0].intentData, R"({"noti_enum":16})");

    GameConfigManager::Instance()->tableGlobal->enable_local_notification = 0;
    // One minute after noon is no quiet hour, so it is the switch alone that drops this one.
    DeviceNotification::SendNotification(60, "text", "title", Daily_Quest);
    EXPECT_EQ(Scheduled().size(), 2u);
}

TEST_F(Notifications, TapsAreReportedWithTheirKind) {
    platform::LocalNotifications& service = platform::LocalNotifications::Get();
    service.Tap({.id = 1, .intentData = "{broken"});
    // Data that cannot be parsed gives the unknown kind instead of an error.
    EXPECT_EQ(DeviceNotification::GetLastLocalNotificationEnum(), UnKnown);
    service.Tap({.id = 2, .intentData = R"({"noti_enum":21})"});
    DeviceNotification::GetLastLocalNotificationEnum();
    DeviceNotification::TrackLastLocalNotificationClick();
    EXPECT_EQ(analytics.Last("Notification_Clicked")["notification_enum"], "Heart_Refill_Full");

    // While the game runs, the hub's listener reports a tap once, and a reminder that merely came due not at all.
    analytics.events.clear();
    service.onReceived.Raise({.id = 3, .intentData = R"({"noti_enum":0})"});
    EXPECT_EQ(analytics.Count("Notification_Clicked"), 0);
    service.Tap({.id = 3, .intentData = R"({"noti_enum":0})"});
    EXPECT_EQ(analytics.Count("Notification_Clicked"), 1);
    EXPECT_EQ(analytics.Last("Notification_Clicked")["notification_enum"], "Daily_Bonus");
}

TEST_F(Notifications, TheDailyReminderRotatesAndGoesOnAcrossDays) {
    DataManager::SetRestaurantLevels(1, 11);
    NotificationGeneralReminder::Push();
    const std::vector<LocalNotificationEnum> planned = ScheduledKinds();
    ASSERT_EQ(planned.size(), 10u);
    // Four kinds are on offer here, so the fifth reminder begins the round again.
    EXPECT_EQ(std::vector(planned.begin(), planned.begin() + 5),
              (std::vector{Daily_Quest, Heart_Infinite, Daily_Bonus, Daily_Happiness, Daily_Quest}));
    // A term that is missing would show its key, which begins with this prefix.
    for (const auto& each : Scheduled()) EXPECT_FALSE(Strings::Contains(each.title + each.text, "Notification/"));

    // With the old plan gone, the first entry below belongs to the new one.
    DeviceNotification::CancelAll();
    Clock::JumpWallClock(24 * 3600);
    NotificationGeneralReminder::Push();
    // The first plan began with Daily_Quest. A day later the plan starts with the kind after it,
    // so the place in the rotation outlives the cancelling.
    EXPECT_EQ(ScheduledKinds().front(), Heart_Infinite);
}

TEST_F(Notifications, TheRotationTakesTheNextKindAfterYesterdaysThatIsOnOffer) {
    struct Case {
        LocalNotificationEnum yesterday;
        std::vector<LocalNotificationEnum> offered;
        LocalNotificationEnum today;
    };
    // The game's own order decides, not that of the offer: in the second case Daily_Quest is
    // offered first, but Daily_Bonus stands earlier in the order. Without a record it is the other
    // way round, and the first kind offered is taken.
    const Case cases[] = {
        {Daily_Quest, {Daily_Quest, Heart_Infinite}, Heart_Infinite},
        {Join_Team_Daily, {Daily_Quest, Daily_Bonus}, Daily_Bonus},  // Wraps to the start of the order.
        {UnKnown, {Heart_Infinite, Daily_Quest}, Heart_Infinite},    // No record: the first on offer.
        {Daily_Quest, {Daily_Quest}, Daily_Quest},                   // Then the day goes without one.
    };
    for (const Case& c : cases) {
        std::vector<NotificationGeneralReminder::Candidate> candidates;
        // The candidates get the same hour, so the time has no part in the choice.
        for (const LocalNotificationEnum kind : c.offered) candidates.push_back({kind, DateTime::Now().AddHours(1)});
        EXPECT_EQ(NotificationGeneralReminder::GetNextTypeOfPNGeneral(candidates, c.yesterday).kind, c.today)
            << EnumName(c.yesterday);
    }
}

TEST_F(Notifications, OnlyTheFirstSessionAsksForASecond) {
    NotificationManager::isFirstTime = true;
    // The count starts from nothing, whatever sessions were counted before.
    Prefs::DeleteKey(NotificationManager::PLAYER_SESSION_COUNT_KEY);
    for (int session = 1; session <= 2; ++session) {
        // Counting comes first, as the scheduling depends on the number of the current session.
        NotificationManager::CountSessionForNotification();
        NotificationManager::ScheduleFor2NdSession();
    }
    // One entry after two sessions: the second one adds none.
    EXPECT_EQ(ScheduledKinds(), std::vector{Second_Session_Reminder});
}

TEST_F(Notifications, APushWithNothingToOpenLetsTheChainGoOn) {
    struct Case {
        Json push;
        // A push whose action or data is empty is kept; any other is forgotten once the chain has read it.
        bool kept;
    };
    // The data is a text that holds JSON of its own. "[]" can be read but lists no reward, and
    // "{oops" cannot be read at all. In either case nothing opens and the push is forgotten.
    const Case cases[] = {
        {{{"action", "REWARD"}, {"data", "[]"}}, false},
        {{{"action", "REWARD"}, {"data", "{oops"}}, false},
        {{{"action", "REWARD"}}, false},
        {{{"action", ""}, {"data", "x"}}, true},
        {{{"action", "DANCE"}, {"data", "x"}}, false},
        // No map, so no menu to open the mail through.
        {{{"action", "OPEN_MAIL_BOX"}, {"data", "x"}}, false},
    };
    for (const Case& c : cases) {
        continued = 0;
        TapPush(c.push);
        RunChain();
        EXPECT_EQ(OneSignalCustomAction::currentDict.IsNull(), !c.kept) << c.push.Write();
        // Exactly one call: none would stop the chain, and two would run the steps after it twice.
        EXPECT_EQ(continued, 1) << c.push.Write();
    }
    // One report for each of the six taps, although the controller was set up again before each of
    // them.
    EXPECT_EQ(analytics.Count("Notification_Clicked"), 6);
    EXPECT_EQ(analytics.Last("Notification_Clicked")["notification_type"], "Remote");
}

TEST_F(Notifications, APushedGiftIsCreditedExactlyOnce) {
    const int gems = DataManager::GetDataCurrency()->Gems();
    TapPush({{"action", "REWARD"}, {"data", R"([{"type": 1, "quantity": 50}])"}});
    RunChain();
    // The gift waits for the player, so the script waits for the claim button, taps it and leaves
    // time for the reward to arrive.
    RunScript("until btnClaim\nwait 1\ntap btnClaim\nwait 6");
    EXPECT_EQ(continued, 1);
    // The chain runs again with no new tap. The gems must not rise a second time, so the claimed
    // push has to be forgotten by now.
    RunChain();
    RunFor(1);
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems + 50);
    EXPECT_EQ(analytics.Last("WhiskChange")["change_type"], "NOTIFICATION_CLAIM_REWARD");
}

}  // namespace
