#pragma once

#include "engine/engine.h"

// One tier of one level of one restaurant.
struct LevelConfigure {
    int NumLevel = 1;
    int Class = 1;
    int RestID = 1;
    FIELDS(NumLevel, Class, RestID);

    LevelConfigure() = default;
    LevelConfigure(int restId, int level, int tier) : NumLevel(level), Class(tier), RestID(restId) {}
};
