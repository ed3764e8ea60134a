#pragma once

#include "data/config/upgrade_data.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"

struct ItemMapConfigure;

// The rules over a restaurant's upgrades and the player's items. Hidden rows count nowhere, and a restaurant without
// rows has nothing to offer. The tab Invalid stands for both.
class UpgradeUtils {
public:
    static constexpr int MAP_EVENT_ID = 1000;
    // The tier under which replays ask for their required upgrades.
    static constexpr int kReplayTier = 99;

    struct RedDots {
        bool machine = false;
        bool ingredient = false;
    };

    // --- Prices ---

    // Coins for a gem.
    static int GetUpgradeExchangeRate(int restId);
    // The gems that stand in for the coins that the player lacks, and the row's whole price in gems with them.
    static int GetGemsForMissingCoins(int restId, const UpgradeData& row);
    static int GetTotalGemPrice(int restId, const UpgradeData& row);
    static bool IsAffordable(int restId, const UpgradeData& row);

    // --- What to upgrade ---

    // Falls back on the other tab. `prevMulti` receives the prefix of the restaurant's name terms.
    static const UpgradeData* FindRecommededUpgradeData(int resId, bool machineItem, std::string& prevMulti);
    static std::optional<RedDots> CanShowRedDot(int resId);
    // How many of the upgrades that the level expects are missing. Their prices go to the UpgradeManager's totals.
    static int CanShowRedDotNewLogic(int mapId, int level, int tier);
    static int CanShowRedDotNewLogic();
    static int CanShowRedDotNewLogicByRecommendLevel(int mapId);
    // The upgrades that the level expects, in the order recommended.
    static std::vector<const UpgradeData*> GetRequiredUpgrades(int mapId, int level, int tier);
    static bool CanMakeUpgrade(int resId, UpgradeTab upgradeType, bool needCheckCoinGem);
    // An item that can be raised to that level next, or -1.
    static int FindItemCanUpgradeByLevel(int resId, int level);
    static bool CanMakeUpgradeOrHasDeliveringItem(int restId, UpgradeTab tab);
    // Counts rows, over all unlocked restaurants; `mapIds` receives those that have any.
    static int CanMakeUpgradeItemCount(std::vector<int>& mapIds);
    static bool HasNewItem(int mapId);

    // --- What was upgraded ---

    static bool IsMakeAnyUpgrade(int restId, UpgradeTab tab);
    static bool IsUpgradedThisItem(int mapId, int itemId);
    // Every upgrade is on sale, and some are not bought.
    static bool FindResIdNotFullUpgradeAllItemUnlocked(int resId);
    // From 0 to 1.
    static float CalculateUpgradePercentageRest(int mapId, const ItemMapConfigure& mapData);
    // What the restaurant adds to an upgrade percentage.
    static int CountDeliveredUpgrades(int mapId, const std::vector<int>& hiddenItems);
    static std::string GetUpgradeNameKey(int restId, int itemId);

    // --- Upgrades that are given ---

    static void ForceUpgradeRestId(int resId);
    // Finishes the first item for a player who left between the two upgrade tutorials.
    static void CheckAutoUpgradeForOldUser();

    // --- The upgrade screen opens by itself after some wins or losses ---

    static void OnWinCount(int resId);
    static void OnLoseCount(int resId);
    static int GetLevelWinCount(int resId);
    static bool CanAutoOpenWithWinLogic(int resId);
    // The first time that it is asked, it says yes and starts the count.
    static bool CanAutoOpenWithLoseLogic(int resId);
    static void ResetWinCount(int resId);
    static void ResetLoseCount(int resId);

private:
    static inline int lastCheckWithUserId = -1;
    static inline const engine::FreshStart::Keep atLaunch{lastCheckWithUserId};
};
