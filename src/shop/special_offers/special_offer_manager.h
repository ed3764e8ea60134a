#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

// When the special offer is on.
class SpecialOfferManager {
public:
    static bool CanAutoPopup();
    static bool CanShowButton();
    static void GetTimeLeft(TimeSpan& timeLeft, DateTime& end, bool& isEmptyTimeKey);
    static void CheckIfNeedIgnoredTime();
    static void Reset();
};
