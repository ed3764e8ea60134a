#pragma once

#include "engine/engine.h"

// The upgrade feature as a whole.
class UpgradeManager {
public:
    static bool IsUnlockUpgrade();
};
