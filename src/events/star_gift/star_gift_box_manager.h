#pragma once

#include "engine/engine.h"

// The gift boxes that a restaurant's stars open.
class StarGiftBoxManager {
public:
    static void AddStar(int restId);
    static void ResetCacheAddStar();

    // A star was won that the map has not shown yet.
    static inline bool cacheAddStar = false;
    static inline int addStarLevel = -1;
};
