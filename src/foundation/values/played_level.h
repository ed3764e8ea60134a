#pragma once

// Which restaurant is being played and whether its level has begun. The level owns these
// (GameplayManager names them); they live here so that windows, sounds, bundles and skeletons
// below the level can read them.
struct PlayedLevel {
    static inline int restaurant = 1;
    static inline bool started = false;
};
