#pragma once

#include "engine/core/fresh_start.h"

// Which world tour level is being played: its restaurant, tier and the tour's own level number. The tour owns these
// (WorldTourManager names them); they live here so that the currency reports below the tour can name its level.
struct PlayedTour {
    static inline int restaurant = 1;
    static inline int tier = 1;
    static inline int level = 1;
    static inline const engine::FreshStart::Keep atLaunch{restaurant, tier, level};
};
