#pragma once

#include "engine/engine.h"

// One restaurant's progress as a mail from support sets it. A part that is -1 is left alone.
struct ResData {
    int id = 0;
    int level = 0;
    int coin = 0;
    // -1 leaves the stars to be counted again from the levels.
    int total_stars = -1;
    int lvl_stage = 0;
    // 0 locks the restaurant and clears it.
    int unlock_state = 0;
    int key = 0;
    int upgrade_lvl = 0;
    FIELDS(id, level, coin, total_stars, lvl_stage, unlock_state, key, upgrade_lvl);
};
