#pragma once

#include "engine/engine.h"

// The golden box, for a level's top tier won at the first try.
class GoldenBoxManager {
public:
    static bool IsFirstTime(int level, int restId, int tier);
    // Whether the first try is spent; always while the golden box is off.
    static bool HasKeyFirstTime(int level, int restId);
    static void CheckSetKeyFirstTime();
};
