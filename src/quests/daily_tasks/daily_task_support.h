#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "quests/daily_tasks/table_daily_task.h"

// Draws the day's three tasks, one of each difficulty, and starts every new day afresh.
class DailyTaskSupport {
public:
    // Keys of the daily task store's ints and texts.
    static constexpr const char* time_daily_task = "td";
    static constexpr const char* id_easy_task = "ide";
    static constexpr const char* id_normal_task = "idn";
    static constexpr const char* id_hard_task = "idh";
    static constexpr const char* index_reward_hard = "rh";
    static constexpr const char* count_claim_daily = "ccd";
    static constexpr const char* count_claim_all_daily = "cad";
    static constexpr const char* day_complete_daily = "dcd";

    // Draws on a new day and otherwise takes up the tasks drawn today. Without a table it does nothing.
    static void CheckResetNewDay();
    static void GetDailyTaskForNewDay();
    static void RandomDailyTask();
    static void GetEasyTask();
    static void GetNormalTask();
    static void GetHardTask();
    static void ResetOldScore();

    // The tasks open to the player now, by difficulty.
    static inline std::vector<DailyModel> listModelEasy, listModelNormal, listModelHard;
    static inline const engine::FreshStart::Keep atLaunch{listModelEasy, listModelNormal, listModelHard};
};
