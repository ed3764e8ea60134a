#pragma once

#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// The window in which a task is done.
ENUM(ShowType, CountTime = 0, Fill = 1, ReadOnly = 2);

// A small wellbeing task.
struct HappinessData {
    int id = 0;
    std::string content;
    int time = 10;
    int type = 0;  // 1 is the bonus for doing the others.
    int hide = 0;
    int timeDelayDone = 3;
    ShowType showType = ShowType::CountTime;
    int min_input_lenght = 1;
    GameRewards rewards;
    int recommend_task = 0;  // 1 in every list, 0 an extra for keen players, anything else only for newcomers.
    int order = 0;
    int show_timer = 0;  // 1 keeps counting after its window closes.
    FIELDS(id, content, time, type, hide, timeDelayDone, showType, min_input_lenght, rewards, recommend_task, order,
           show_timer);
};

// The reward of one day of the streak.
struct StreakHappinessData {
    int day = 0;
    GameRewards rewards;
    int streakState = 0;  // The stage that the day belongs to.
    FIELDS(day, rewards, streakState);
};

// The happiness tasks and their streak.
struct TableHappiness : ObjectTable<TableHappiness> {
    static constexpr const char* TABLE_NAME = "table_happiness.json";

    std::vector<HappinessData> taskDatas;
    std::vector<StreakHappinessData> streakData;
    std::vector<int> listForceRandom;  // When not empty, the only ids from which the extra task is drawn.
    FIELDS(taskDatas, streakData, listForceRandom);
};
