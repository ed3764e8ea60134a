#pragma once

#include "data/config/upgrade_cfg.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// Each restaurant's upgrades, read on first request. Every look-up gives null for a restaurant that is not on the
// device, and a row lasts until its restaurant is cleared.
struct TableUpgrade {
    static constexpr const char* UPGRADE_CONFIG_FILE_NAME = "upgrade_config.json";
    static constexpr const char* UPGRADE_CHEAT_CONFIG_FILE_NAME = "upgrade_cheat_config.json";

    static std::shared_ptr<UpgradeCfg> GetUpgradeCfg(int resId);
    static std::shared_ptr<UpgradeCfg> ParseUpgradeDatas(int restaurantId);
    static const std::vector<UpgradeData>* GetAllUpgradeDataByResId(int restaurantId);
    static const UpgradeData* GetUpgradeDataById(int restaurantId, int itemId, int level);
    static const UpgradeData* GetUpgradeDataByConfigName(int restaurantId, std::string_view configName, int level);
    // The row of the level that the player has bought.
    static const UpgradeData* GetCurrentUpgradeDataByConfigName(int restaurantId, std::string_view configName);

    static void ClearDataForRest(int restId) { allDatas.erase(restId); }
    static void ClearAllDictData() { allDatas.clear(); }

    static inline std::map<int, std::shared_ptr<UpgradeCfg>> allDatas;
    static inline const engine::FreshStart::Keep atLaunch{allDatas};
};
