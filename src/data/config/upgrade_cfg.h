#pragma once

#include "data/config/upgrade_data.h"
#include "engine/engine.h"

// How many recommended upgrades a level expects to have been made.
struct ItemLevelUpgradeCheat {
    int idMap = 1;
    int idlevel = 1;
    int tier = 1;  // 99 for replays.
    int upgrade = 0;
    FIELDS(idMap, idlevel, tier, upgrade);
};

// All of a restaurant's upgrades.
struct UpgradeCfg {
    int isEventRest = 0;  // 1: item levels follow the level being played, not purchases.
    int exchangeRate = 10;
    int paddingTop = 20;
    int priceBarSize = 123;
    std::string previousMulti;  // The prefix of the item name terms.
    std::optional<std::vector<UpgradeData>> datas;
    std::optional<std::vector<ItemLevelUpgradeCheat>> upgradeCheatConfigs;
    FIELDS(isEventRest, exchangeRate, paddingTop, priceBarSize, previousMulti, datas, upgradeCheatConfigs);

    // How many levels the item has; three when there are no rows to ask.
    static int UpgradeNumber(const std::vector<UpgradeData>* rows, std::string_view configName) {
        return rows ? static_cast<int>(std::ranges::count(*rows, configName, &UpgradeData::configName)) : 3;
    }
    // An empty list counts as present.
    bool IsNullOrEmtyDatas() const { return !datas; }
};
