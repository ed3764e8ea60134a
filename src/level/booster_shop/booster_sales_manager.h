#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_tiny.h"

// Puts one booster at a time on sale in the shop. Boosters are BOOST_TYPE values; all state is in the save.
class BoosterSalesManager : public SingletonTiny<BoosterSalesManager> {
public:
    static constexpr int kNoBooster = -1;

    // Whether a new sale is due.
    bool IsAvailable() const;
    bool IsPassTimes() const;
    std::vector<int> GetBoostersAvailable() const;
    // Another than the one on sale, where there is a choice.
    int FindRandomBoosters() const;
    int GetSaleBooster() const;
    void SetSalseBooster(int type);
    // Begins a period.
    void SaveTime();
    static int SalePrice(int fullPrice, int percentOff);
};
