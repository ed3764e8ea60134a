#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// Tells the map that a popup's offer, or any product, was bought.
class EventPopupListener {
public:
    static inline Event<int> onBoughtEvent;
    static inline Event<> onBuyInApp;
    static inline const engine::FreshStart::Keep atLaunch{onBoughtEvent, onBuyInApp};

    static void RaiseOnBoughtEvent(int eventId) { onBoughtEvent.Raise(eventId); }
    static void RaiseOnBuyInAppEvent() { onBuyInApp.Raise(); }
};
