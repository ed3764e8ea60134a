#pragma once

#include "engine/engine.h"

// When the wheel may be spun.
class SpiningManager {
public:
    static bool IsUnlockSpin();
    static bool IsMaxTimeSpin(int restId);
};
