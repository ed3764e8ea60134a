#pragma once

#include "engine/core/fresh_start.h"

// Which level is being played, how, and whether it has begun. The level, its replay and the world tour own these
// (GameplayManager, APILevelSupport and WorldTourManager name them); they live here so that windows, sounds, bundles,
// skeletons and the analytics below the level can read them.
struct PlayedLevel {
    static inline int restaurant = 1;
    static inline int level = 1;
    static inline int tier = 1;
    static inline bool endless = false;
    // The level being replayed, or -1.
    static inline int replay = -1;
    static bool Replayed() { return replay != -1; }
    // A level of the world tour.
    static inline bool worldTour = false;
    static inline bool started = false;
    static inline const engine::FreshStart::Keep atLaunch{restaurant, level, tier, endless, replay, worldTour, started};
};
