#pragma once

#include "engine/engine.h"

// The tour's own lives.
class WorldTourHeartController {
public:
    static void SubHeart();
    static void AddTimeSecondsInfinity(int secondsTime);
};
