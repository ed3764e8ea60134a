/*
 * Exercises the daily-task feature without any window: drawing the day's tasks from a table,
 * feeding them from event counters, announcing and claiming them, and starting over on a new day.
 * The tests either install a table and let CheckResetNewDay fill DailyTaskManager::ListDailyTask,
 * or write that static list themselves to skip the draw. Scores and claims live in the save's
 * record under the task id, not in the list, so the assertions read them from there.
 */
#include "data/config/game_config_manager.h"
#include "data/currency/boost_type.h"
#include "data/records/data_daily_task.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "harness/game_test.h"
#include "quests/daily_tasks/daily_task_manager.h"
#include "quests/daily_tasks/daily_task_support.h"
#include "quests/daily_tasks/table_daily_task.h"

namespace {

using Support = DailyTaskSupport;

// The three rewards are identical, so whichever reward index gets drawn, the row pays the same.
DailyModel Task(int id, LevelType type, std::vector<int> exclude = {}, int goal = 5) {
    GameRewards reward{{{REWARD_TYPE::GEM, 1}}};
    return {.levelType = type,
            .idDaily = id,
            .goal = goal,
            .excludeItem = std::move(exclude),
            .rewards = {reward, reward, reward}};
}

class DailyTasks : public GameTest {
protected:
    static DataDailyTask& Store() { return *DataManager::GetDataModel().dailyTask; }
    static int Score(int id) { return Store().GetDailyData(id).Score; }
    static std::vector<int> Today() {
        std::vector<int> ids;
        for (const DailyModel& task : DailyTaskManager::ListDailyTask) ids.push_back(task.idDaily);
        return ids;
    }
    // Replaces the config manager's table outright, so it has to run before CheckResetNewDay,
    // which draws from it.
    static void UseTable(std::vector<DailyModel> rows) {
        auto table = std::make_shared<TableDailyTask>();
        table->listModel = std::move(rows);
        GameConfigManager::Instance()->tableDailyTask = table;
    }
    static void Give(std::vector<DailyModel> today) { DailyTaskManager::ListDailyTask = std::move(today); }
};

}  // namespace

TEST_F(DailyTasks, TheShippedTableHasTasksOfEachKindAndABox) {
    // LoadCfg hands back a table without installing it in the config manager, which is why the
    // pointer checked further down is still null.
    const auto table = TableDailyTask::LoadCfg();
    ASSERT_TRUE(table->RewardBox);
    EXPECT_TRUE(table->RewardBox->HasGem());
    for (const LevelType type : {LevelType::Easy, LevelType::Normal, LevelType::Hard}) {
        EXPECT_TRUE(std::ranges::any_of(table->listModel, [type](const DailyModel& row) {
            return row.levelType == type;
        })) << EnumName(type);
    }
    // Nothing in the game loads it.
    EXPECT_FALSE(GameConfigManager::Instance()->tableDailyTask);
    Support::CheckResetNewDay();
    EXPECT_TRUE(DailyTaskManager::ListDailyTask.empty());
}

TEST_F(DailyTasks, ADayBringsOneTaskOfEachKindThatItsExclusionsAllow) {
    // A row of no known difficulty is a hard one; the easy task keeps 14 out of the day.
    UseTable({Task(5, LevelType::Easy, {14}), Task(14, LevelType::Normal), Task(13, LevelType::Normal),
              Task(23, LevelType{0}), Task(14, LevelType{4}), Task(30, LevelType::Hard)});
    // Index 5 is task 30, the only row marked Hard. Locking it leaves 23 as the one hard
    // candidate, since 14 is excluded, so the expected day holds whatever the draw picks.
    GameConfigManager::Instance()->tableDailyTask->listModel[5].unlockLevel = 3;
    Support::CheckResetNewDay();
    EXPECT_EQ(Today(), (std::vector<int>{5, 13, 23}));
    EXPECT_EQ(Store().GetInt(Support::id_hard_task), 23);

    // Later on the same day the same tasks come back, with the same hard reward.
    const int rewardIndex = Store().GetInt(Support::index_reward_hard);
    // Without emptying the list, the next comparison would pass on the leftovers of the first
    // call.
    DailyTaskManager::ListDailyTask.clear();
    Support::CheckResetNewDay();
    EXPECT_EQ(Today(), (std::vector<int>{5, 13, 23}));
    EXPECT_EQ(Store().GetInt(Support::index_reward_hard), rewardIndex);
}

TEST_F(DailyTasks, ANewDayClearsProgressAndKeepsTheBoxUnlessTwoDaysWentBy) {
    UseTable({Task(1, LevelType::Easy), Task(10, LevelType::Normal), Task(20, LevelType::Hard)});
    Support::CheckResetNewDay();
    Store().SetScore(1, 3);
    Store().SetInt(Support::count_claim_daily, 3);
    Store().SetInt(Support::count_claim_all_daily, 4);
    // Stands for the day the test starts on. After the first jump it is one day old and the 4
    // survives; after the second it is two days old, and count and stamp both go.
    Store().SetString(Support::day_complete_daily, "2024/06/12 12:00:00");

    Clock::JumpWallClock(24 * 3600);
    Support::CheckResetNewDay();
    EXPECT_EQ(Score(1), 0);
    EXPECT_EQ(Prefs::GetString("daily_task_data"), "");
    EXPECT_EQ(Store().GetInt(Support::count_claim_daily), 0);
    EXPECT_EQ(Store().GetInt(Support::count_claim_all_daily), 4);
    EXPECT_EQ(Today().size(), 3u);

    Clock::JumpWallClock(24 * 3600);
    Support::CheckResetNewDay();
    EXPECT_EQ(Store().GetInt(Support::count_claim_all_daily), 0);
    EXPECT_EQ(Store().GetString(Support::day_complete_daily), "");
}

TEST_F(DailyTasks, ACounterFeedsTheFirstOfTodaysTasksThatCountsItsKind) {
    // Both boosts reach task 10 and one of them also reaches 17, so a single event can feed two
    // tasks of different kinds. Task 20 gets nothing because 10 comes before it.
    Give({Task(10, LevelType::Normal), Task(20, LevelType::Hard), Task(17, LevelType::Normal)});
    DailyTaskManager::CountUseBoost(BOOST_TYPE::LOLLIPOP);
    DailyTaskManager::CountUseBoost(BOOST_TYPE::TEFLON);
    EXPECT_EQ(Score(10), 2);
    EXPECT_EQ(Score(20), 0);
    EXPECT_EQ(Score(17), 1);

    Give({Task(9, LevelType::Easy), Task(19, LevelType::Normal, {}, 3), Task(22, LevelType::Hard)});
    DailyTaskManager::CountEarnCoin(40);
    DailyTaskManager::CountServeCus(6);
    DailyTaskManager::CountCompleteArrow();
    DailyTaskManager::CountCompleteArrow();
    // Two wins fall short of the goal of 3, so the reset drops them and the loop below starts
    // again from 0.
    DailyTaskManager::ResetScoreWinArrow();
    // The goal here is the default 5, so a score is not capped at its goal.
    EXPECT_EQ(Score(9), 40);
    EXPECT_EQ(Score(22), 6);
    EXPECT_EQ(Score(19), 0);

    // A finished run of wins is not lost.
    for (int i = 0; i < 3; ++i) DailyTaskManager::CountCompleteArrow();
    DailyTaskManager::ResetScoreWinArrow();
    EXPECT_EQ(Score(19), 3);
}

TEST_F(DailyTasks, TheThirdClaimOfADayCountsAFullDay) {
    // One expected total per claim: the third adds the full day, and the fourth adds nothing more.
    for (const int expected : {0, 0, 1, 1}) {
        DailyTaskManager::ClickClaimEvent({});
        EXPECT_EQ(Store().GetInt(Support::count_claim_all_daily), expected);
    }
    EXPECT_FALSE(Store().GetString(Support::day_complete_daily).empty());
}

TEST_F(DailyTasks, ADoneTaskIsAnnouncedOnceAndClaimableUntilClaimed) {
    Give({Task(1, LevelType::Easy, {}, 2), Task(10, LevelType::Normal, {}, 2)});
    // Written straight to the record, past the counters, so the check that follows has to find the
    // finished task by itself. Task 10 stays at 0 and cannot affect the result.
    Store().SetScore(1, 2);
    DailyTaskManager::CheckRecomentDailyTask();
    EXPECT_TRUE(DailyTaskManager::IsShowAlertPopup());
    EXPECT_TRUE(DailyTaskManager::DailyTaskHasClaim());

    // Marks the finished task as announced; the repeated check then raises no alert although the
    // task is still unclaimed.
    DailyTaskManager::SetRecomentForList();
    DailyTaskManager::CheckRecomentDailyTask();
    EXPECT_FALSE(DailyTaskManager::IsShowAlertPopup());
    // The score is still 2 of 2 here, so it is the claim mark alone that ends claimability.
    Store().SetClaim(1, 1);
    EXPECT_FALSE(DailyTaskManager::DailyTaskHasClaim());
}
