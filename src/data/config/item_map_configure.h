#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

// A run of levels that ends at `level`, and whose chest opens with `num_key` of the restaurant's keys.
struct LevelStage {
    int level = 0;
    int num_key = 0;
    GameRewards reward;
    FIELDS(level, num_key, reward);
};

// One restaurant of the world map. The links are addresses of pictures.
struct ItemMapConfigure {
    int id_map = 1;
    int num_key_active_download = 0;  // With these keys the next restaurant starts to download.
    int require_key = 0;              // With these it unlocks.
    int unlock_level = 0;
    int num_level = 0;
    int num_stage = 3;  // Tiers of each level.
    std::string res_name = "Restaurant Name";
    int level_lock_stage = 0;  // Second tiers wait until this level is won.
    std::string text_lock = "please";
    std::string link_down_icon_lock;
    std::string link_down_icon;
    std::vector<LevelStage> unlock_data;
    GameRewards reward_unlock;
    GameRewards reward_last_stg;
    int start_data_level_replay = 1;
    int start_data_level_replay2 = 1;
    std::string link_bg_rest;
    std::string link_bg_map;
    int recheck_require_key = 0;  // Not 0: the keys are counted again from the save, once.
    int recheck_bundle_require = -1;
    std::string link_down_icon_unlock;
    int new_replay_db = 1;  // 0: replays cycle through the real levels rather than data of their own.
    int total_replay_level_data = 20;
    int upgrade_item_count = 0;  // The upgrades of a full kitchen, without `upgrade_hide_items`.
    std::vector<int> upgrade_hide_items;
    FIELDS(id_map, num_key_active_download, require_key, unlock_level, num_level, num_stage, res_name, level_lock_stage,
           text_lock, link_down_icon_lock, link_down_icon, unlock_data, reward_unlock, reward_last_stg,
           start_data_level_replay, start_data_level_replay2, link_bg_rest, link_bg_map, recheck_require_key,
           recheck_bundle_require, link_down_icon_unlock, new_replay_db, total_replay_level_data, upgrade_item_count,
           upgrade_hide_items);
};
