#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// How hard a daily task is. Any other value joins the hard ones.
ENUM(LevelType, Easy = 1, Normal = 2, Hard = 3);

// One daily task. Its id fixes what it counts.
struct DailyModel {
    LevelType levelType{};
    int idDaily = 0;
    int id_rest = 1;      // The restaurant whose progress opens it,
    int unlockLevel = 0;  // and the level that must have been reached there.
    std::string content;  // For analytics; the player sees a term.
    int goal = 0;
    std::vector<int> excludeItem;  // Tasks that must not come on the same day.
    // An easy or normal task pays the first; a hard one the one drawn for the day.
    std::vector<GameRewards> rewards;
    FIELDS(levelType, idDaily, id_rest, unlockLevel, content, goal, excludeItem, rewards);
};

// The daily tasks and the reward of the box that seven full days fill. Nothing in the game loads it: the windows that
// show daily tasks are given one.
struct TableDailyTask {
    static constexpr const char* TABLE_NAME = "table_daily_task.json";

    // A downloaded copy when there is one, else the one shipped. A file that cannot be read gives an empty table.
    static std::shared_ptr<TableDailyTask> LoadCfg();
    static std::shared_ptr<TableDailyTask> LoadLocalCfg();

    // The whole file.
    OrderedMap<std::string, Json> datas;
    std::vector<DailyModel> listModel;
    std::optional<GameRewards> RewardBox;

private:
    static std::shared_ptr<TableDailyTask> FromFile(std::shared_ptr<OrderedMap<std::string, Json>> file);
};
