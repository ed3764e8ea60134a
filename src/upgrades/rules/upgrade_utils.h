#pragma once

#include "engine/engine.h"

// The rules over a restaurant's upgrades and the player's items.
class UpgradeUtils {
public:
    static void OnWinCount(int restId);
    static void OnLoseCount(int restId);
    static void ResetLoseCount(int restId);
};
