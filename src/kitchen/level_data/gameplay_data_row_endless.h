#pragma once

#include "engine/engine.h"

namespace Gameplay {

// The rules of one level of the endless mode. Times are in seconds.
struct GameplayDataRowEndless {
    int Level = 0;
    int TimeInitCus = 0;
    int TimeBar = 0;
    int TimeBurn = 0;
    int Goal = 0;
    int RefillOrder = 100;   // Percent.
    int DelayFirstCus = -1;  // Below 0: the usual delay.
    FIELDS(Level, TimeInitCus, TimeBar, TimeBurn, Goal, RefillOrder, DelayFirstCus);
};

}  // namespace Gameplay
