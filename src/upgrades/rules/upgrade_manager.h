#pragma once

#include "engine/engine.h"
#include "upgrades/config/upgrade_data.h"

// The upgrade feature as a whole.
class UpgradeManager {
public:
    static bool IsUnlockUpgrade();
    static bool IsShowBtnUpgrade();

    // The deliveries that have arrived and were not collected.
    static std::vector<UpgradeData> GetListUnClaimItems(int restId);
    // The running delivery that ends first, and its seconds left: 1 when there is none.
    static std::optional<UpgradeData> GetMinTimeDeliveringItems(int restId);
    static float GetMinTimeLeft(int restId);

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
