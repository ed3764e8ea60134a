/*
 * Looks up a booster's configuration and decides whether the player has reached it. The functions
 * go through `LoadedBoosterTable`, because the tables may not be there yet, and the unlock test
 * then compares the configuration with the saved progress.
 */
#include "data/config/game_config_manager.h"
#include "data/config/restaurant_catalogue.h"
#include "data/config/table_booster.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"

namespace {

TableBooster* LoadedBoosterTable() {
    const auto config = GameConfigManager::Instance();
    return config ? config->tableBooster.get() : nullptr;
}

}  // namespace

std::optional<BoosterItemCfg> GameUtils::GetBoosterItemCfg(BOOST_TYPE type) {
    TableBooster* table = LoadedBoosterTable();
    if (!table) return BoosterItemCfg();
    const auto cfg = table->GetBoosterItemCfg(type, true);
    // Hands out a copy, so callers hold no pointer into the table.
    return cfg ? std::optional(*cfg) : std::nullopt;
}

bool GameUtils::IsBoostUnlocked(BOOST_TYPE type) {
    // The table is checked first because `GetBoosterItemCfg` gives a default item without it, and
    // that item's empty fields would be judged as real conditions.
    const auto cfg = LoadedBoosterTable() ? GetBoosterItemCfg(type) : std::nullopt;
    if (!cfg) return false;
    if (!cfg->unlockKeyTut.empty() && DataManager::GetDataModel().tutorial->GetInt(cfg->unlockKeyTut) == 1) return true;

    const std::vector<int>& order = RestaurantCatalogue::ListIdMap;
    // Being in a restaurant later in the map's order is enough. Otherwise the level before the
    // unlocking one must be done: for `unlockLvl` 5, 4 levels.
    return IndexOf(order, cfg->unlockRes) < IndexOf(order, DataManager::GetNewestResId()) ||
           DataManager::GetRestaurantLevels(cfg->unlockRes) >= cfg->unlockLvl - 1;
}

bool GameUtils::HasBoosterUnlocked() {
    return AnyOf(EnumValues<BOOST_TYPE>(), IsBoostUnlocked);
}

void GameUtils::GetBoosterUnlockLevel(BOOST_TYPE type, int& resId, int& level, int& stage) {
    const auto cfg = GetBoosterItemCfg(type);
    // A booster that the table lacks gives restaurant 1, level 0.
    resId = cfg ? cfg->unlockRes : 1;
    level = cfg ? cfg->unlockLvl : 0;
    stage = 1;
}
