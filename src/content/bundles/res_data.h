#pragma once

#include "engine/engine.h"

// One restaurant of a data set that is forced into the save. A negative value leaves the saved one alone.
struct ResData {
    int id = 0;
    int level = 0;
    int coin = 0;
    int total_stars = -1;
    int lvl_stage = 0;
    // -1 ignores the record, and 0 resets and locks the restaurant.
    int unlock_state = 0;
    int key = 0;
    int upgrade_lvl = 0;
    FIELDS(id, level, coin, total_stars, lvl_stage, unlock_state, key, upgrade_lvl);
};
