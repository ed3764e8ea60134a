#pragma once

#include "engine/engine.h"

// The gem packs of the shop, and the free gem among them.
class IAPItem {
public:
    static bool IsFreeGemAvailable();
    // -1 when it was never claimed.
    static int TimeInSecondsRemainToGetFreeGem();
    static void CheckPushNotificationStoreFreeGem();
};
