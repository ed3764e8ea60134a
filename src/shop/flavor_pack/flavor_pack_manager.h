#pragma once

#include "engine/engine.h"

// When the flavor pack is on offer.
class FlavorPackManager {
public:
    // The bookkeeping of a purchase of the pack.
    static void OnBuy();
    static Action CanAutoPopup(const Action& nextAction);
    static bool CanShowBtn(int& secondsLeft);
};
