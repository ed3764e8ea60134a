#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// The three slots, with one active quest each.
ENUM(DailyQuestType, Activity = 0, Completionist = 1, Monetization = 2);
ENUM(DailyQuestMode, Easy = 0, Normal = 1, Hard = 2);
ENUM(DailyQuestAction, USE_BOOSTER = 0, ADD_TOPPING = 1, UPGRADE = 2, SERVE_CUSTOMERS = 3, EARN_STARS = 4,
     COMPLETE_HAPPINESS = 5, WATCH_ADS = 6, EARN_COINS = 7, REACH_STARS = 8, SPEND_GEMS = 9, CONNECT_FB = 10,
     INVITE_FRIEND = 11, JOIN_TEAM = 12, PURCHASE_BOOSTER = 13, GET_KEY = 14, UPGRADE_FULL = 15,
     ADD_TOPPING_IN_REST = 16, SERVE_CUSTOMERS_IN_REST = 17, EARN_STARS_IN_REST = 18, EARN_COINS_IN_REST = 19,
     REACH_STARS_IN_REST = 20, SERVER_DRINK = 21, SERVE_DISHES = 22, COMPLETE_LEVELS = 23, MAKE_COMBO_5 = 24,
     COLLECT_KEYS = 25, WIN_LEVEL_IN_A_ROW = 26, REQUEST_HEART = 27, REQUEST_COIN = 28, COLLECT_LOLLIPOP = 29,
     SEND_HEART = 30, SEND_COIN = 31, UPGRADE_ANY_ITEM_IN_REST = 32, WIN_LEVEL_WITHOUT_BURNING_FOOD = 33,
     WIN_LEVEL_WITHOUT_TRASHING_FOOD = 34, WIN_LEVEL_WITHOUT_CUSTOMER_LEAVING = 35, COMPLETE_ALL_HAPPINESS_TASK = 36,
     PLAY_WQT_LEVEL = 37, UPGRADE_ANY_ITEM_ANY_REST = 38, WIN_LEVEL_WITHOUT_VIOLATING_CONSTRAINT = 39,
     UPDATE_PLAYER_NAME = 40);

// One daily quest. Its id decides what counts towards it, and its action when it is offered and with which target.
struct DailyQuestData {
    int id = 0;
    int score = 0;  // The target.
    DailyQuestAction action{};
    int action_params = 0;  // A booster (-1 for any), an item's level or a tier.
    int exclude_key = 0;    // 1: the target level must not hold a key.
    int exclude_rest_id = 0;
    int level_left = 0;
    int level_start = 0;
    int hide = 0;
    DailyQuestMode mode{};
    DailyQuestType type{};
    std::string name;
    int one_time = 0;
    std::vector<GameRewardItem> reward;  // One of them is drawn.
    int group_id = 0;
    int level = 1;                 // Its place in the slot's chain of three.
    std::vector<int> exclude_ids;  // Quests that must not follow it.
    FIELDS(id, score, action, action_params, exclude_key, exclude_rest_id, level_left, level_start, hide, mode, type,
           name, one_time, reward, group_id, level, exclude_ids);

    bool IsCompleteTask() const { return level == 3; }
};

// One chest of the weekly bar.
struct DailyQuestDifficulty {
    int segment = 0;  // 0 is the bar's start, and has no chest.
    int easy = 0;
    int normal = 0;
    int hard = 0;
    int point = 0;
    int type = 0;
    std::vector<GameRewardItem> reward;
    FIELDS(segment, easy, normal, hard, point, type, reward);
};

// The daily quests and the weekly chests. Intervals are in seconds.
struct TableDailyQuest {
    static constexpr const char* TABLE_NAME = "table_daily_quest.json";

    static std::shared_ptr<TableDailyQuest> LoadCfg();
    static std::shared_ptr<TableDailyQuest> LoadInBuildCfg();

    int dailyQuestInterval = 360;
    int progressInterval = 604800;
    int progressIntervalOld = 604800;
    int watchAdTimes = 2;  // Refreshes a day that an ad can pay for.
    int watchAdResetInterval = 120;
    int costNewQuest = 5;
    int defaultTaskId = 12;
    std::vector<DailyQuestData> config;
    std::vector<DailyQuestDifficulty> diff_config;
    std::vector<int> upgrade_task_ids;  // Once loaded: 3, 16 and those of the file.
    FIELDS(dailyQuestInterval, progressInterval, progressIntervalOld, watchAdTimes, watchAdResetInterval, costNewQuest,
           defaultTaskId, config, diff_config, upgrade_task_ids);
};
