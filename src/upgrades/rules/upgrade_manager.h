#pragma once

#include "engine/engine.h"

// The upgrade feature as a whole.
class UpgradeManager {
public:
    static bool IsUnlockUpgrade();

    // The lose screen's offers: the loop, the offers shown in it plus 1, and the restaurant that saw the last of them.
    static int LoopCount();
    static void SetLoopCount(int value);
    static int TriggerCount();
    static void SetTriggerCount(int value);
    static int IdResCompleteOffer();
    static void SetIdResCompleteOffer(int value);
    static bool IsCompleteOffer() { return TriggerCount() > 3; }

    // Left by the latest count of required upgrades: the price of all that are not bought, and of the last of them.
    static inline int totalGemRecomendCurrent = 0;
    static inline int totalCoinRecomendCurrent = 0;
    static inline int gemRecomendLast = 0;
    static inline int coinRecomendLast = 0;
};
