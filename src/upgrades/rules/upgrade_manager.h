#pragma once

#include "engine/engine.h"

// The upgrade feature as a whole.
class UpgradeManager {
public:
    static bool IsUnlockUpgrade();

    // Left by the latest count of required upgrades: the price of all that are not bought, and of the last of them.
    static inline int totalGemRecomendCurrent = 0;
    static inline int totalCoinRecomendCurrent = 0;
    static inline int gemRecomendLast = 0;
    static inline int coinRecomendLast = 0;
};
