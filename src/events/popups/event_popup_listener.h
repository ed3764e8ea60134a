#pragma once

#include "engine/engine.h"

// Announces purchases to the event popups and their buttons.
class EventPopupListener {
public:
    static inline Event<int> onBoughtEvent;
    static inline Event<> onBuyInApp;
};
