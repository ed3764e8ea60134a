#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "quests/daily_tasks/table_daily_task.h"

enum class BOOST_TYPE;

// Turns what the player does into daily task progress, counts the days on which all three were claimed, and keeps the
// tasks that the map alert may announce. A counter adds to the first of today's tasks that counts its kind.
class DailyTaskManager {
public:
    static void CountUseBoost(BOOST_TYPE type);
    static void CountAddTopping(int number);
    static void CountUgrade();
    static void CountServeCus(int numCus);
    static void CountEarnStar();
    static void CountCompleteLevel();
    static void CountCompleteHappiness();
    static void CountWatchVideo();
    static void CountEarnCoin(int numCoin);
    static void CountCompleteArrow();
    // A lost level breaks the run of wins, unless its task is done already.
    static void ResetScoreWinArrow();

    // One task was claimed; `posShow` is where the box's reward would fly from.
    static void ClickClaimEvent(Vec2 posShow);
    static void CheckRecomentDailyTask();
    static bool DailyTaskHasClaim();
    static bool IsShowAlertPopup() { return !ListRecomentDailyTask.empty(); }
    static void SetRecomentForList();

    // Today's tasks: easy, normal and hard.
    static inline std::vector<DailyModel> ListDailyTask;
    // Those done and not yet announced, in the same order.
    static inline std::vector<DailyModel> ListRecomentDailyTask;
    static inline const engine::FreshStart::Keep atLaunch{ListDailyTask, ListRecomentDailyTask};

private:
    static void AddToFirst(std::initializer_list<int> ids, int amount);
};
