#pragma once

#include "engine/engine.h"

// When a restaurant offers its coin pack.
class CoinPackManager {
public:
    static bool IsEnable();
    static bool CanAutoPopupCoinPack(int resId);
    static void Reset(int resId);
};
