/*
 * Chooses the day's tasks and restores them when the game asks again on the same day.
 * CheckResetNewDay is the entry: it rebuilds the three pools from the table, then compares the
 * stored draw time with now and either draws or looks up the stored ids. The draws share the pools
 * and ListDailyTask, and must run easy, normal, hard, because each one strikes its exclusions from
 * the pools still to come. Only ids, the hard reward's index and times are stored, so the tasks
 * themselves come from the current table.
 */
#include "quests/daily_tasks/daily_task_support.h"

#include "data/config/game_config_manager.h"
#include "data/records/data_daily_task.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "quests/achievements/achievement_support.h"
#include "quests/daily_tasks/daily_task_manager.h"
#include "quests/daily_tasks/scroll_daily_task.h"

namespace {

// The box progress survives one day without all three claimed.
constexpr double kBoxProgressDays = 2.0;

DataDailyTask& Store() {
    return *DataManager::GetDataModel().dailyTask;
}

void StoreNow(const char* key) {
    Store().SetString(key, AchievementSupport::TimeText(DateTime::Now()));
}

// Takes a task at random from the pool and gives its id; 0 when the pool is empty.
int Draw(std::vector<DailyModel>& pool) {
    if (pool.empty()) return 0;
    const DailyModel chosen = pool[Random::Range(0, Count(pool))];
    // The callers read the drawn task back through ListDailyTask.back(), which is valid only when
    // the id returned is not 0.
    DailyTaskManager::ListDailyTask.push_back(chosen);
    return chosen.idDaily;
}

void RemoveFirst(std::vector<DailyModel>& pool, int id) {
    const auto found =
        std::find_if(pool.begin(), pool.end(), [id](const DailyModel& row) { return row.idDaily == id; });
    if (found != pool.end()) pool.erase(found);
}

// A stored id of 0, or one no longer in the pool, adds nothing, so the list may hold fewer than
// three tasks.
void TakeUp(const std::vector<DailyModel>& pool, const char* key) {
    const int id = Store().GetInt(key);
    const auto found =
        std::find_if(pool.begin(), pool.end(), [id](const DailyModel& row) { return row.idDaily == id; });
    if (found != pool.end()) DailyTaskManager::ListDailyTask.push_back(*found);
}

}  // namespace

void DailyTaskSupport::CheckResetNewDay() {
    // GetDailyTaskForNewDay uses the table without a check of its own, so this test has to come
    // first.
    if (!GameConfigManager::Instance()->tableDailyTask) return;
    // Needed on every call: a draw strikes tasks from the pools, and TakeUp must search full ones.
    GetDailyTaskForNewDay();
    const std::string drawn = Store().GetString(time_daily_task);
    if (drawn.empty()) {
        StoreNow(time_daily_task);
        return RandomDailyTask();
    }
    if (!AchievementSupport::IsSameDay(AchievementSupport::ParseTime(drawn), DateTime::Now())) {
        // The reset comes before the draw because it sets index_reward_hard to 0, which would
        // overwrite the index that GetHardTask picks.
        ResetOldScore();
        RandomDailyTask();
        if (const Ref<ScrollDailyTask> list = ScrollDailyTask::Instance()) list->ReloadAllItem();
        return;
    }
    DailyTaskManager::ListDailyTask.clear();
    TakeUp(listModelEasy, id_easy_task);
    TakeUp(listModelNormal, id_normal_task);
    TakeUp(listModelHard, id_hard_task);
}

void DailyTaskSupport::GetDailyTaskForNewDay() {
    listModelEasy.clear();
    listModelNormal.clear();
    listModelHard.clear();
    for (const DailyModel& row : GameConfigManager::Instance()->tableDailyTask->listModel) {
        // A task with unlockLevel 5 stays out at restaurant level 4 and comes in at 5.
        if (row.unlockLevel > DataManager::GetRestaurantLevels(row.id_rest)) continue;
        switch (row.levelType) {
            case LevelType::Easy:
                listModelEasy.push_back(row);
                break;
            case LevelType::Normal:
                listModelNormal.push_back(row);
                break;
            default:
                listModelHard.push_back(row);
                break;
        }
    }
}

void DailyTaskSupport::RandomDailyTask() {
    DailyTaskManager::ListDailyTask.clear();
    GetEasyTask();
    GetNormalTask();
    GetHardTask();
}

void DailyTaskSupport::GetEasyTask() {
    const int id = Draw(listModelEasy);
    if (id != 0) {
        // Exclusions work only towards harder tasks, so a pair that must not meet has to be listed
        // on the easier one.
        for (const int excluded : DailyTaskManager::ListDailyTask.back().excludeItem) {
            RemoveFirst(listModelNormal, excluded);
            RemoveFirst(listModelHard, excluded);
        }
    }
    Store().SetInt(id_easy_task, id);
}

void DailyTaskSupport::GetNormalTask() {
    const int id = Draw(listModelNormal);
    if (id != 0) {
        for (const int excluded : DailyTaskManager::ListDailyTask.back().excludeItem)
            RemoveFirst(listModelHard, excluded);
    }
    Store().SetInt(id_normal_task, id);
}

void DailyTaskSupport::GetHardTask() {
    const int id = Draw(listModelHard);
    Store().SetInt(id_hard_task, id);
    const int rewards = id != 0 ? Count(DailyTaskManager::ListDailyTask.back().rewards) : 0;
    // With three rewards the index is 0, 1 or 2; with no task or no rewards it is stored as 0.
    Store().SetInt(index_reward_hard, rewards > 0 ? Random::Range(0, rewards) : 0);
}

void DailyTaskSupport::ResetOldScore() {
    StoreNow(time_daily_task);
    Store().ClearAllData();
    Store().SetInt(count_claim_daily, 0);
    Store().SetInt(index_reward_hard, 0);
    const std::string lastFullDay = Store().GetString(day_complete_daily);
    if (lastFullDay.empty()) return;
    // This measures elapsed time, not calendar days. After a full day completed on Monday at
    // 20:00, a reset on Wednesday at 08:00 sees 1.5 days and keeps the progress, while one at
    // 21:00 sees just over 2 and clears it.
    if ((DateTime::Now() - AchievementSupport::ParseTime(lastFullDay)).TotalDays() >= kBoxProgressDays) {
        Store().SetString(day_complete_daily, "");
        Store().SetInt(count_claim_all_daily, 0);
    }
}
