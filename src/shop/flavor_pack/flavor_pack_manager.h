#pragma once

#include "engine/engine.h"

// When the flavor pack is on offer: from its level on, for players who never paid, for `count_down` seconds from
// its first pop-up, and at most one pop-up a day.
class FlavorPackManager {
public:
    static constexpr const char* KEY_BUY = "fvp";
    static constexpr const char* KEY_TIME = "fvp_t";
    static constexpr const char* KEY_SHOWED_DAY = "fvp_sd";

    // The bookkeeping of a purchase of the pack.
    static void OnBuy();
    static Action CanAutoPopup(const Action& nextAction);
    static bool CanShowBtn(int& secondsLeft);
    static bool IsUnlocked();
    static bool IsAvailableForPurchase();
    // Negative once over; 0 before the first pop-up and for a start that cannot be read.
    static double GetTimeRemaining();
};
