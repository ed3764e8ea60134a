#pragma once

#include "engine/engine.h"

// When the flavor pack is on offer.
class FlavorPackManager {
public:
    static Action CanAutoPopup(const Action& nextAction);
    static bool CanShowBtn(int& secondsLeft);
};
