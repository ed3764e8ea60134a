#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer.h"

// Pages the shop's tabs by a swipe over the area behind them.
class StoreGestureController : public Component, public DragHandler {
    COMPONENT(StoreGestureController, Component);

    void OnEndDrag(const Pointer& pointer) override;
};
