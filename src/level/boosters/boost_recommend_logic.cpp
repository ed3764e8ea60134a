/*
 * Decides from the count of lost levels and the config tables whether to show the hand, and looks
 * up which boosters to recommend.
 */
#include "level/boosters/boost_recommend_logic.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_manager.h"
#include "level/boosters/table_recommend_boost.h"

bool BoostRecommendLogic::NeedShowHandAnim(int resId) {
    const TableGlobal& table = *GameConfigManager::Instance()->tableGlobal;
    // With a minimum level of 5, a value of 4 from GetRestaurantLevels is already enough.
    return countLevelLose >= table.recommend_boost_lose_count &&
           DataManager::GetRestaurantLevels(resId) >= table.recommend_boost_hand_min_level - 1;
}

std::optional<std::vector<BOOST_TYPE>> BoostRecommendLogic::Recommended(int isFinish) {
    const auto table = GameConfigManager::Instance()->tableRecommendBoost;
    if (!table) return std::nullopt;
    const RecommendData* row = FindIf(table->config, [&](const RecommendData& data) { return data.type == isFinish; });
    // A table without a matching row gives an empty list, unlike a missing table.
    return row ? row->recommend : std::vector<BOOST_TYPE>();
}
