#pragma once

#include "engine/engine.h"

// Flies its node along a parabola in the world, nose first. The two ends must differ in x.
class ArcMovement : public Component {
    COMPONENT(ArcMovement, Component);

    // The callback runs in every frame at the target, so it should stop or remove the mover.
    void Init(Vec2 start, Vec2 target, Action callBack);
    void Arrived() { onFinishCallBack(); }
    // In degrees.
    static float LookAt2D(Vec2 forward) { return std::atan2(forward.y, forward.x) * kRadiansToDegrees; }

    Action onFinishCallBack;
    Vec2 startPos, targetPos;
    float arcHeight = 1;
    // Along x.
    float speed = 10;

protected:
    void Update() override;
};
