#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// Default counts what its id stands for; the others belong to one restaurant each.
ENUM(AchievementType, Default = -1, Star_Count = 1, Food_Count = 2, Star_Finish_Stage = 3);

// One achievement. `goal` and `rewards` have an entry for each step.
struct AchievementModel {
    int hide = 0;
    AchievementType typeAchi = AchievementType::Default;
    int idAchi = 0;
    int idRestaurant = -1;
    std::string title;  // For analytics; the player sees a term.
    std::string content;
    std::vector<int> goal;
    std::vector<GameRewards> rewards;
    std::vector<std::string> triggers;  // The kitchen items that a Food_Count counts.
    float percentDone = 0;              // Set by each ranking.
    FIELDS(hide, typeAchi, idAchi, idRestaurant, title, content, goal, rewards, triggers, percentDone);
};

// The achievements, in file order.
struct TableAchievement {
    static constexpr const char* TABLE_NAME = "table_achievement.json";
    using Rows = std::vector<std::shared_ptr<AchievementModel>>;

    // Both throw when the file gives nothing.
    static std::shared_ptr<TableAchievement> LoadCfg();
    static std::shared_ptr<TableAchievement> LoadInBuildCfg();

    Rows datasFull;
    Rows datas;  // Without the hidden ones.
};
