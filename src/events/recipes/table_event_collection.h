#pragma once

#include "data/config/table_file.h"
#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

namespace EventCL {

// An ingredient to collect, or the dish that they make.
struct IngredientData {
    std::string icon;
    std::string icon_lock;
    std::string icon_disable;
    float icon_width = 0;
    float icon_height = 0;
    int id = 0;
    int goal_number = 0;
    int add_score = 1;
    std::string icon_fly;
    std::vector<GameRewardItem> rewards;
    FIELDS(icon, icon_lock, icon_disable, icon_width, icon_height, id, goal_number, add_score, icon_fly, rewards);

    const std::string& GetFlyIcon() const { return icon_fly.empty() ? icon : icon_fly; }
};

// A recipe to collect between two server times. Its ingredients have the ids 1 to N, and the dish another.
struct EventData {
    std::string event_name;
    int event_id = 0;
    std::string time_from;
    std::string time_to;
    int goal_add_wqt = 200;  // The coins that an endless level needs to collect an ingredient.
    int require_bundle_ui_version = 0;
    std::string prefab_cook;
    std::string anim_cook;
    int ui_version = 0;
    int ui_infor_template = -1;
    int ui_page_info_idx = 0;
    std::string img_bg;
    IngredientData final_ingredient;
    std::vector<IngredientData> ingredient_datas;
    FIELDS(event_name, event_id, time_from, time_to, goal_add_wqt, require_bundle_ui_version, prefab_cook, anim_cook,
           ui_version, ui_infor_template, ui_page_info_idx, img_bg, final_ingredient, ingredient_datas);

    std::string GetImageBgName() const { return img_bg.empty() ? "card" : img_bg; }
};

}  // namespace EventCL

// The recipes in book order: their ids count from 1.
struct TableEventCollection : WrappedTable<TableEventCollection> {
    static constexpr const char* TABLE_NAME = "table_event_collection.json";

    std::vector<EventCL::EventData> datas;
    auto& Contents() { return datas; }
};
