#pragma once

#include "engine/engine.h"

// The golden box, for a level's top tier won at the first try. One mark per level, shared by its tiers, records that
// the chance is used; the first attempt that ends, won or not, uses it.
class GoldenBoxManager {
public:
    static constexpr const char* Key_First_Time = "ft";

    static bool IsEnabled();
    static bool IsFirstTime(int level, int restId, int tier);
    // Whether the first try is spent; always while the golden box is off.
    static bool HasKeyFirstTime(int level, int restId);
    static void CheckSetKeyFirstTime();
};
