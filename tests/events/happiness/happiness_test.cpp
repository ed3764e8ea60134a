/*
 * Drives the daily task list through its window and checks which tasks it holds, what claims store
 * and pay, how the streak moves and how unreadable input is handled. The fixture opens the window
 * by its popup name, lets it settle and reads results from the window, the manager and the saved
 * data, so the tests compare what is shown with what is kept. Days pass by jumps of the wall
 * clock, while RunFor lets animations and row timers go on. The config table and the store are
 * shared state, so each test writes them before the Open call that should pick them up.
 */
#include "data/config/game_config_manager.h"
#include "data/save/data_manager_base.h"
#include "engine/io/resources.h"
#include "events/happiness/happiness_controller.h"
#include "events/happiness/happiness_input_controller.h"
#include "events/happiness/happiness_item.h"
#include "events/happiness/happiness_manager.h"
#include "events/happiness/table_happiness.h"
#include "foundation/time/date_time_utils.h"
#include "harness/reward_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

class HappinessTest : public RewardTest {
protected:
    static HappinessManager& Tasks() { return *HappinessManager::Instance(); }
    static DataManagerBase& Store() { return HappinessManager::Store(); }
    static Ref<HappinessController> Open() {
        const auto window = PopupManager::Open<HappinessController>(UIConstants::UIHappiness);
        Settle();
        return window;
    }
    static std::vector<int> Ids(const HappinessController& window) { return window.listIds; }
    static void Close() {
        PopupManager::Instance()->DestroyUIPopup(UIConstants::UIHappiness);
        RunFor(0.5f);
    }
    // Moves the wall clock by the gap between now and the given hour of tomorrow: called at 15:00
    // with hour 9, it jumps 18 hours. Two calls therefore land two days on, whatever the time at
    // which the test runs.
    static void NextDayAt(int hour) {
        const DateTime target = DateTime::Today().AddDays(1).AddSeconds(hour * 3600.0);
        Clock::JumpWallClock((target - DateTime::Now()).TotalSeconds());
    }
};

TEST_F(HappinessTest, ANewPlayersListIsTheVisibleRecommendedTasksInOrder) {
    EXPECT_TRUE(Tasks().HasAvailableTasks());
    EXPECT_FALSE(Tasks().IsSeenPopupToday());
    // Starts at -1 so that the 0 expected below proves the call writes its out parameter even when
    // no timer runs; the -1 it returns is the sign for no timer.
    int taskId = -1;
    EXPECT_EQ(Tasks().GetCurrentTaskTimer(taskId), -1);
    EXPECT_EQ(taskId, 0);
    EXPECT_EQ(HappinessManager::GetCurrentTaskTimerForNotification(), nullptr);

    const auto window = Open();
    EXPECT_EQ(Ids(*window), (std::vector<int>{1, 2, 3, 4, 6, 10}));
    EXPECT_EQ(Store().GetString(HappinessManager::KEY_IDS), "[1,2,3,4,6,10]");
    EXPECT_TRUE(Tasks().IsSeenPopupToday());
    Close();

    // Once a streak reached day three, only the recommended tasks, and one drawn from the pool to a short list.
    Store().SetInt(HappinessManager::KeyCompleteInARow, 1);
    NextDayAt(9);
    EXPECT_EQ(Ids(*Open()), (std::vector<int>{1, 2, 3, 4, 10}));
    Close();
    auto& table = *GameConfigManager::Instance()->tableHappiness;
    // Hiding tasks 3 and 4 cuts the five recommended ones to 1, 2 and 10, short enough for a draw.
    // With 8 hidden as well, 9 is the one candidate left, which makes the random draw certain. The
    // loop takes each task by reference, since a copy would leave the table unchanged.
    table.listForceRandom = {9, 8};
    for (HappinessData& task : table.taskDatas) {
        if (task.id == 3 || task.id == 4 || task.id == 8) task.hide = 1;
    }
    NextDayAt(9);
    EXPECT_EQ(Ids(*Open()), (std::vector<int>{1, 2, 10, 9})) << "task 8 is hidden, so the pool is task 9";
}

// A row's task, its reward and its button each keep their own room, also for the longest reward, a time of lives.
TEST_F(HappinessTest, ARowsTaskRewardAndButtonDoNotTouch) {
    const auto window = Open();
    // An empty list would let the loop below pass without checking a single row.
    ASSERT_FALSE(window->listHappinessItem.empty());
    const auto apart = [](const Node& a, const Node& b) {
        return Camera::ScreenRect(a).Intersection(Camera::ScreenRect(b)).IsEmpty();
    };
    for (const Ref<HappinessItem>& row : window->listHappinessItem) {
        SCOPED_TRACE(row->txtContent->GetText());
        EXPECT_TRUE(apart(row->txtReward->node(), row->btnClaim->node())) << row->txtReward->GetText();
        EXPECT_TRUE(apart(row->txtContent->node(), row->imgReward->node()));
    }
}

TEST_F(HappinessTest, AListThatDoesNotReadIsMadeAgain) {
    // The first text is cut off in the middle of the array. The second parses, but 99 is not the
    // id of a listed task, so parsing alone is not enough for a stored list to be kept.
    for (const char* stored : {"[1,2,", "[1,99]"}) {
        Store().SetString(HappinessManager::KEY_IDS, stored);
        // The next change is set to tomorrow, so the stored list is not yet due to be replaced by
        // date. Only its contents can be the reason for the new one.
        Store().SetString(HappinessManager::KEY_NEXT_TIME,
                          DateTimeUtils::ToStringFormatExact(DateTimeUtils::GetTomorrowTimeStamp()));
        EXPECT_EQ(Ids(*Open()), (std::vector<int>{1, 2, 3, 4, 6, 10})) << stored;
        Close();
    }
}

TEST_F(HappinessTest, FourCollectionsAdvanceTheStreakAndItsBoxIsPaidWithTheDay) {
    const auto window = Open();
    const auto& streak = GameConfigManager::Instance()->tableHappiness->streakData;
    const int dayOneCoins = streak[0].rewards.config[0].quantity;
    int coinsBefore = 0;
    for (int i = 0; i < 4; ++i) {
        // Read just before the fourth claim, so the difference checked below spans that one claim.
        // It may also include the coins of the task itself, hence at least the day's coins and not
        // exactly them.
        if (i == 3) coinsBefore = DataManager::GetRestaurantCoins(1);
        window->listHappinessItem[i]->OnClaim();
        EXPECT_EQ(Store().GetInt(Strings::ToString(window->listIds[i])), 1) << "stored with its claim";
        // No time runs after the fourth claim: the checks that follow must see the streak and the
        // coins already stored in that same frame.
        if (i < 3) RunFor(3);
    }
    // A kill before the bar has filled loses nothing: the day and its reward came with the fourth collection.
    EXPECT_EQ(Store().GetInt(HappinessManager::KeyDayStreak), 1);
    EXPECT_GE(DataManager::GetRestaurantCoins(1) - coinsBefore, dayOneCoins);
    EXPECT_FALSE(Store().GetString(HappinessManager::KeyTimeClaimStreak).empty());
    const int coinsPaid = DataManager::GetRestaurantCoins(1);
    ASSERT_TRUE(RunUntil([] { return Shows("UIGameReward"); }, 10)) << "the day's box shows";
    RunFor(3);
    ClaimGift();
    EXPECT_EQ(DataManager::GetRestaurantCoins(1), coinsPaid) << "the box only shows what was paid";
    EXPECT_EQ(window->currentDay, 1);
    RunFor(3);
    // Row 5 is task 10, the last of the six in a new player's list.
    window->listHappinessItem[5]->OnClaim();  // The bonus task, a fifth collection, advances it once more.
    EXPECT_EQ(Store().GetInt(HappinessManager::KeyDayStreak), 2);
}

TEST_F(HappinessTest, ATimedTaskCountsDownOnItsRowAndHoldsTheListBack) {
    const auto window = Open();
    // Row 3 is task 4. The row is held by its own reference, as the test goes on using it across
    // the day change.
    const Ref<HappinessItem> timed = window->listHappinessItem[3];
    ASSERT_EQ(timed->happinessData.show_timer, 1);
    timed->OnClickBtnClaim();
    RunFor(0.5f);
    PopupManager::Instance()->TopWindow()->OnClickBtnClose();
    RunFor(1.5f);
    EXPECT_TRUE(timed->timerRoot->IsActiveSelf());
    EXPECT_FALSE(timed->btnClaim->node().IsActiveSelf());

    // Started late in the day, it still waits to be collected the next morning.
    NextDayAt(0);
    // The time since midnight is taken off, so the clock stops one second past the task's length,
    // counted from midnight. With a length of 600 and 2 seconds gone, it jumps 599 and stands at
    // 601. The countdown began the day before, so it has surely run out.
    Clock::JumpWallClock(timed->happinessData.time - (DateTime::Now() - DateTime::Today()).TotalSeconds() + 1);
    // A new day alone does not free the list: a finished task whose reward is uncollected keeps it
    // back.
    EXPECT_FALSE(Tasks().IsAvailable());
    int taskId = 0;
    EXPECT_TRUE(Tasks().HasRewardNotClaimedYet(taskId));
    EXPECT_EQ(taskId, timed->happinessData.id);
    RunFor(1.5f);
    EXPECT_TRUE(timed->btnClaimFinishTime->node().IsActiveSelf());
    timed->OnClickBtnClaimTimeFinish();
    EXPECT_EQ(Store().GetInt(Strings::ToString(timed->happinessData.id)), 1) << "stored with its claim";
    // Once its reward has landed, the countdown is cleared and the list made anew.
    EXPECT_TRUE(RunUntil([] { return Store().GetString(HappinessManager::KEY_TASK_TIMER).empty(); }, 5));
    // The list made the day before was due to change at the start of what is now today. A stored
    // time other than that one shows that the list was replaced.
    EXPECT_NE(Store().GetString(HappinessManager::KEY_NEXT_TIME),
              DateTimeUtils::ToStringFormatExact(DateTimeUtils::GetTomorrowTimeStamp().AddDays(-1)))
        << "a new list came at once";
}

TEST_F(HappinessTest, TheStreakFallsBackAfterTwoDaysAndTheSeenDayMendsItself) {
    Store().SetInt(HappinessManager::KeyDayStreak, 2);
    // The two stored times lie on either side of the limit: 47 hours keep the streak, and 48 hours
    // already end it.
    Store().SetString(HappinessManager::KeyTimeClaimStreak,
                      DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(-47 * 3600.0)));
    EXPECT_FALSE(Tasks().CheckResetTimeClaimStreak());
    Store().SetString(HappinessManager::KeyTimeClaimStreak,
                      DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(-48 * 3600.0)));
    EXPECT_TRUE(Tasks().CheckResetTimeClaimStreak());
    Open();
    // The stored day is checked after the window has opened, not straight after the check above,
    // which only has to report that the streak is over.
    EXPECT_EQ(Store().GetInt(HappinessManager::KeyDayStreak), 0);

    Store().SetString(HappinessManager::KEY_NOTI_DATE, "yesterday");
    // The same question is asked twice on purpose. The first call meets text that is no date and
    // answers false; the second answers true with nothing in between, so the first one must have
    // stored today. Swapping or merging these lines would lose that proof.
    EXPECT_FALSE(Tasks().IsSeenPopupToday());
    EXPECT_TRUE(Tasks().IsSeenPopupToday());
}

TEST_F(HappinessTest, TheWritingTaskKeepsLettersDigitsAndSpaces) {
    // Letters outside ASCII such as Ç count as letters, and a text of punctuation alone becomes
    // empty.
    for (const auto& [typed, kept] : {std::pair{"ab!", "ab"}, {"Ça va 2 fois?", "Ça va 2 fois"}, {"!?.,", ""}}) {
        EXPECT_EQ(HappinessInputController::Filter(typed), kept) << typed;
    }
}

TEST_F(HappinessTest, TheBuiltInCopyOfTheTasksReplacesThemOnlyWhenItReads) {
    const auto window = Open();
    const int tasks = Count(window->happinessDatas);
    // More than two tasks are needed at the start, or the replacement by a list of two further
    // down could not be told from no change.
    ASSERT_GT(tasks, 2);
    // This text breaks off inside its first object, so loading it must leave the earlier tasks in
    // place instead of emptying the list.
    Resources::Add(AssetKind::Text, "FileConfigs/happiness_config", "[{\"id\":");
    window->LoadJsonCfg();
    EXPECT_EQ(Count(window->happinessDatas), tasks);
    Resources::Add(AssetKind::Text, "FileConfigs/happiness_config", R"([{"id":41,"time":30},{"id":42}])");
    window->LoadJsonCfg();
    ASSERT_EQ(Count(window->happinessDatas), 2);
    EXPECT_EQ(window->happinessDatas[0].time, 30);
    EXPECT_EQ(window->happinessDatas[1].time, 10) << "a field left out keeps its default";
}

}  // namespace
