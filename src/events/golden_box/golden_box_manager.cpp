/*
 * Keeps a per-level mark in the restaurant's level data that says whether the golden box chance is
 * used. IsFirstTime reads it together with the tier, switch and replay conditions.
 * CheckSetKeyFirstTime writes it only while IsFirstTime holds, so a lower tier or a replay leaves
 * the mark alone.
 */
#include "events/golden_box/golden_box_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_level_support.h"

namespace {

constexpr int kGoldenTier = 3;

// Level 12 gives "ft_12"; the restaurant is absent because Marks already picks its store.
std::string MarkKey(int level) {
    return Format("{}_{}", GoldenBoxManager::Key_First_Time, level);
}

DataManagerBase& Marks(int restId) {
    return *DataManager::GetDataRes(restId)->dataLevelStage;
}

}  // namespace

bool GoldenBoxManager::IsEnabled() {
    return GameConfigManager::Instance()->tableGlobal->enable_golden_box == 1;
}

bool GoldenBoxManager::IsFirstTime(int level, int restId, int tier) {
    return tier >= kGoldenTier && IsEnabled() && !APILevelSupport::IsLevelReplay() &&
           Marks(restId).GetInt(MarkKey(level)) == 0;
}

bool GoldenBoxManager::HasKeyFirstTime(int level, int restId) {
    if (!IsEnabled()) return true;
    return Marks(restId).GetInt(MarkKey(level)) == 1;
}

void GoldenBoxManager::CheckSetKeyFirstTime() {
    const int level = Gameplay::GameplayManager::CurrentLevel, restId = Gameplay::GameplayManager::CurrentRestaurant;
    if (IsFirstTime(level, restId, Gameplay::GameplayManager::CurrentClass)) Marks(restId).SetInt(MarkKey(level), 1);
}
