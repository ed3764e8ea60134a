#pragma once

#include "foundation/input/swipe.h"

namespace Vostrel {

// Reports a press on its node, its release, and the direction between the two.
class PointerHoverHandler : public Component, public PressHandler {
    COMPONENT(PointerHoverHandler, Component);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    Event<> DoOnPointerDown;
    Event<> DoOnPointerUp;
    // A plain tap is reported too, as None.
    Callback<Direction> OnSwipe;
    float limit = 20;

private:
    std::optional<Vec2> downPos_;
};

}  // namespace Vostrel
