#pragma once

#include "engine/engine.h"

// The question whether the player may be tracked.
class AppTrackingTransparencyManager {
public:
    static bool CanAutoPopup();
};
