#pragma once

#include "foundation/singletons/singleton_persistent.h"

namespace Gameplay {

struct ServeItemInfo {
    // For one serving, before boosters.
    int coins = 0;
    int toppingsNumber = 0;
    // In this level.
    int servedCount = 0;
};

// What upgrades mean in play: what dishes pay, how fast items work, and which items still show their old look.
class RestaurantUpgradeManager : public SingletonPersistent<RestaurantUpgradeManager> {
    COMPONENT(RestaurantUpgradeManager, SingletonPersistent<RestaurantUpgradeManager>);

    using ServeItemInfos = OrderedMap<std::string, ServeItemInfo>;

    // An index is the upgrade's level less one.
    static int GetUpgradeIndex(const std::string& upgradeName);
    static int GetUpgradeIndexFromItemName(const std::string& itemName);
    static float GetAnimationTimeScale(const std::string& itemName, const std::string& animation);
    static bool HasSpineTimescaleUpgrade(const std::string& itemName);

    void UpdateCoinOfServeItemList();
    // Throws for a dish that the restaurant does not price.
    ServeItemInfo& CoinOfServeItem(const std::string& dishName);
    void OnSetupLevel();
    int CountServedDishes() const;
    const ServeItemInfos& CurrentServedInfos() const;

    // Queues an upgrade until CheckAndUpgrade shows it in the loaded kitchen.
    void UpgradeItem(int rest, const std::string& upgradeName);
    void CheckAndUpgrade(int rest);
    // Drops the queue: a kitchen is built at its present levels anyway.
    void CheckAndUpgradeBeforeLoadingRest(int rest);
    // -1 forgets every restaurant.
    void Dispose(int rest);

private:
    struct Stuff {
        ServeItemInfos coinOfServeItems;
        std::vector<std::string> newUpgradeItems;
    };

    std::map<int, Stuff> stuffs;
    Stuff* current = nullptr;
};

}  // namespace Gameplay
