#pragma once

#include "engine/engine.h"

// The daily limit on buying unlimited hearts, by the device's clock.
class HeartPurchases {
public:
    static int CountToday();
    // Whether the limit and the pause between two purchases allow another.
    static bool CanOffer();
    static void Record();
};
