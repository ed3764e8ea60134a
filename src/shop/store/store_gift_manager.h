#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_tiny.h"

// The shop's gift, which hears of levels won and lost.
class StoreGiftManager : public SingletonTiny<StoreGiftManager> {
public:
    void IncreaseLevelWin();
    void ResetLevelWin();
};
