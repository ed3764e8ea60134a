#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"

// When the second starter pack is on offer.
class StarterPackV2Manager {
public:
    static bool CanAutoPopup();
    static bool CanShowButton(TimeSpan& timeLeft);

    static inline bool autoPopupCalled = false;
};
