#pragma once

#include "engine/engine.h"

// Counts the levels won in a row.
class WinningStreakManager {
public:
    static void CountWinning();
};
