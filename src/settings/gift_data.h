#pragma once

#include "engine/engine.h"

// A gift of boosters, currencies and progress, each counted on its own.
struct GiftData {
    int boost_ice = 0;
    int boost_serve = 0;
    int boost_pan = 0;
    int boost_x2 = 0;
    int boost_time = 0;
    int boost_cake = 0;
    int gem = 0;
    int coin = 0;
    int infinite_heart = 0;
    int ticket = 0;
    int set_levels = 0;
    int set_stars = 0;
    int set_tier = 0;
    FIELDS(boost_ice, boost_serve, boost_pan, boost_x2, boost_time, boost_cake, gem, coin, infinite_heart, ticket,
           set_levels, set_stars, set_tier);
};
