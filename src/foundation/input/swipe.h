#pragma once

#include "engine/engine.h"

namespace Vostrel {

ENUM(Direction, None, Right, Left, Up, Down);

// Reports swipes anywhere on the screen.
class Swipe : public Component {
    COMPONENT(Swipe, Component);

    // Along the longer axis, or None when that is shorter than `limit`.
    static Direction GetDirection(Vec2 screenStartPos, Vec2 screenEndPos, float limit);

    bool IsActive() const { return isActive_; }
    // Also forgets a swipe that has begun.
    void SetIsActive(bool active);

    // In screen pixels.
    float limit = 20;
    Callback<Direction> OnSwipe;

protected:
    void Update() override;

private:
    Vec2 mouseDownPos_;
    bool tracking_ = true;
    bool isActive_ = true;
};

}  // namespace Vostrel
