/*
 * Keeps score for the day's tasks in the daily task store. Game events reach the counting methods,
 * which pass AddToFirst the ids of the tasks that count them, and the score of the first match in
 * ListDailyTask goes up. A task is done once its score reaches its goal, and both the claim check
 * and the announcement list build on that. DailyTaskSupport must have filled ListDailyTask
 * beforehand, because an event that finds no matching task is dropped.
 */
#include "quests/daily_tasks/daily_task_manager.h"

#include "data/currency/boost_type.h"
#include "data/records/data_daily_task.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/achievements/achievement_support.h"
#include "quests/daily_tasks/daily_task_support.h"
#include "quests/daily_tasks/scroll_daily_task.h"

namespace {

// The day's third claim completes a full day.
constexpr int kClaimsInADay = 3;
constexpr int kDaysToFillTheBox = 7;

DataDailyTask& Store() {
    return *DataManager::GetDataModel().dailyTask;
}

// The id of the task that counts this one booster, or nullopt for a booster without a task of its
// own.
std::optional<int> BoosterTask(BOOST_TYPE type) {
    switch (type) {
        case BOOST_TYPE::FLASH_FRY:
            return 25;
        case BOOST_TYPE::LOLLIPOP:
            return 17;
        case BOOST_TYPE::HAPPY_HOUR:
            return 16;
        case BOOST_TYPE::GROCERIES:
            return 24;
        default:
            return std::nullopt;
    }
}

bool IsDone(const DailyModel& task) {
    return Store().GetDailyData(task.idDaily).Score >= task.goal;
}

}  // namespace

// The order of ListDailyTask decides, not the order of the ids. With tasks 13 and 22 drawn in that
// order, {4, 13, 22} adds to 13 alone.
void DailyTaskManager::AddToFirst(std::initializer_list<int> ids, int amount) {
    for (const DailyModel& task : ListDailyTask) {
        if (Contains(ids, task.idDaily)) return Store().AddScore(task.idDaily, amount);
    }
}

// One boost can advance two tasks: the one that counts boosts of any type, and the one tied to
// this type, such as 17 for LOLLIPOP.
void DailyTaskManager::CountUseBoost(BOOST_TYPE type) {
    AddToFirst({1, 10, 20}, 1);
    if (const std::optional<int> id = BoosterTask(type)) AddToFirst({*id}, 1);
}

void DailyTaskManager::CountAddTopping(int number) {
    AddToFirst({2, 11, 21}, number);
}

void DailyTaskManager::CountUgrade() {
    AddToFirst({3, 12}, 1);
}

void DailyTaskManager::CountServeCus(int numCus) {
    AddToFirst({4, 13, 22}, numCus);
}

void DailyTaskManager::CountEarnStar() {
    AddToFirst({5, 14, 23}, 1);
}

void DailyTaskManager::CountCompleteLevel() {
    AddToFirst({6, 15, 26}, 1);
}

void DailyTaskManager::CountCompleteHappiness() {
    AddToFirst({7}, 1);
}

void DailyTaskManager::CountWatchVideo() {
    AddToFirst({8}, 1);
}

void DailyTaskManager::CountEarnCoin(int numCoin) {
    AddToFirst({9, 18}, numCoin);
}

void DailyTaskManager::CountCompleteArrow() {
    AddToFirst({19, 27}, 1);
}

// Stops at the first of the two ids, which is the same task that CountCompleteArrow adds to.
void DailyTaskManager::ResetScoreWinArrow() {
    for (const DailyModel& task : ListDailyTask) {
        if (task.idDaily != 19 && task.idDaily != 27) continue;
        if (!IsDone(task)) Store().SetScore(task.idDaily, 0);
        return;
    }
}

void DailyTaskManager::ClickClaimEvent(Vec2 posShow) {
    // The count before this claim: reading 2 stores 3 and completes the day, while a further claim
    // reads 3 and adds no second full day.
    const int claims = Store().GetInt(DailyTaskSupport::count_claim_daily);
    Store().SetInt(DailyTaskSupport::count_claim_daily, claims + 1);
    if (claims != kClaimsInADay - 1) return;

    const int fullDays = Store().GetInt(DailyTaskSupport::count_claim_all_daily) + 1;
    Store().SetInt(DailyTaskSupport::count_claim_all_daily, fullDays);
    Store().SetString(DailyTaskSupport::day_complete_daily, AchievementSupport::TimeText(DateTime::Now()));
    const Ref<ScrollDailyTask> list = ScrollDailyTask::Instance();
    // The full day is already stored here, so without the list only the bar and the box are left
    // out.
    if (!list) return;
    list->SetUIProcess();
    if (fullDays >= kDaysToFillTheBox) list->CreateBoxReward(posShow);
}

void DailyTaskManager::CheckRecomentDailyTask() {
    ListRecomentDailyTask.clear();
    for (const DailyModel& task : ListDailyTask) {
        // A task leaves the list for good once its Recoment flag is set, so rebuilding does not
        // bring back what was announced.
        if (Store().GetDailyData(task.idDaily).Recoment < 1 && IsDone(task)) ListRecomentDailyTask.push_back(task);
    }
    AchievementManager::CheckShowIconNoti();
}

bool DailyTaskManager::DailyTaskHasClaim() {
    return std::any_of(ListDailyTask.begin(), ListDailyTask.end(), [](const DailyModel& task) {
        return IsDone(task) && Store().GetDailyData(task.idDaily).IsClaim == 0;
    });
}

void DailyTaskManager::SetRecomentForList() {
    for (const DailyModel& task : ListRecomentDailyTask) Store().SetRecoment(task.idDaily, 1);
}
