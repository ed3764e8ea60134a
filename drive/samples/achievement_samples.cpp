/*
 * Fills the save with made-up progress, then opens the windows that show achievements and daily
 * tasks. The entries of kSamples pair a template path with a lambda that captures nothing, so each
 * run writes its data and opens its window from scratch. SomeProgress feeds all four entries, and
 * TodaysTasks calls it before adding the state of the tasks. The stores are filled before a window
 * opens, so that the window finds the data there.
 */
#include "data/config/game_config_manager.h"
#include "data/records/data_achievement.h"
#include "data/records/data_daily_task.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "drive/sample.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/achievement_support.h"
#include "quests/achievements/ui_achievement.h"
#include "quests/daily_tasks/daily_task_manager.h"
#include "quests/daily_tasks/daily_task_support.h"
#include "quests/daily_tasks/table_daily_task.h"
#include "ui/popups/popup_manager.h"

namespace {

constexpr char kDailyTaskList[] = "Prefabs/UI/DailyTask/ScrollDailyTask";

// A player some way into the first restaurant: one step of the win streak waits, others are on their way.
void SomeProgress() {
    // Levels 1 to 4 get stage 2, and levels 5 to 8 get stage 1.
    for (int level = 1; level <= 8; ++level) DataManager::SetLevelStage(1, level, level <= 4 ? 2 : 1);
    DataManager::SetRestaurantLevels(1, 8);
    DataManager::GetDataRes(1)->SetStars(12);
    DataAchievement& store = AchievementSupport::Store();
    store.SetScore(10, 6);
    store.SetScore(4, 3);
    store.SetScore(13, 4200);
    store.SetStep(13, 1);
    store.SetScore(7, 1);
    store.SetStep(7, 3);
    store.SetScore(102, 64);
    // Sorts once the scores and steps are in, as values written later would miss this sort.
    AchievementManager::SortListAchievement();
}

// The day's tasks, drawn from the table that the game ships: one done, one half way, one claimed.
void TodaysTasks() {
    SomeProgress();
    // The table goes in before the new-day check, and ListDailyTask is read only after both.
    GameConfigManager::Instance()->tableDailyTask = TableDailyTask::LoadCfg();
    DailyTaskSupport::CheckResetNewDay();
    DataDailyTask& store = *DataManager::GetDataModel().dailyTask;
    store.SetInt(DailyTaskSupport::count_claim_all_daily, 3);
    const auto& tasks = DailyTaskManager::ListDailyTask;
    if (!tasks.empty()) store.SetScore(tasks[0].idDaily, tasks[0].goal);
    // Integer halving turns a goal of 5 into 2. A goal of 1 would give 0, so the score is raised
    // to 1.
    if (tasks.size() > 1) store.SetScore(tasks[1].idDaily, std::max(tasks[1].goal / 2, 1));
    if (tasks.size() > 2) {
        store.SetScore(tasks[2].idDaily, tasks[2].goal);
        store.SetClaim(tasks[2].idDaily, 1);
    }
    DailyTaskManager::CheckRecomentDailyTask();
}

const drive::Sample kSamples[] = {
    {UIConstants::UIAchievement,
     [] {
         SomeProgress();
         PopupManager::Open(UIConstants::UIAchievement);
     }},
    {UIConstants::UIAlertAchievement,
     [] {
         SomeProgress();
         PopupManager::Open(UIConstants::UIAlertAchievement);
     }},
    {kDailyTaskList,
     [] {
         TodaysTasks();
         // The list is shown as a page of the achievement window, not opened by its own path.
         if (const auto window = PopupManager::Open<UIAchievement>(UIConstants::UIAchievement)) {
             window->ShowDailyTasks(true);
         }
     }},
    {UIConstants::UIAlertDailyTask,
     [] {
         TodaysTasks();
         PopupManager::Open(UIConstants::UIAlertDailyTask);
     }},
};

}  // namespace
