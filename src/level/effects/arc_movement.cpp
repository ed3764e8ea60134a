/*
 * Steps the node along x and derives y from it, as the straight line between the ends plus a
 * parabolic lift.
 */
#include "level/effects/arc_movement.h"

COMPONENT_FIELDS(ArcMovement, startPos, targetPos, arcHeight, speed);

void ArcMovement::Init(Vec2 start, Vec2 target, Action callBack) {
    node().SetPosition(start);
    startPos = start;
    targetPos = target;
    onFinishCallBack = callBack;
}

void ArcMovement::Update() {
    const float span = targetPos.x - startPos.x;
    if (span == 0) return;
    const Vec2 previous = node().Position();
    const float x = MoveTowards(previous.x, targetPos.x, speed * Clock::DeltaTime());
    // Zero at both ends and arcHeight halfway: from 0 to 10, x = 5 gives 5 * -5 / -25 = 1.
    const float lift = arcHeight * (x - startPos.x) * (x - targetPos.x) / (-0.25f * span * span);
    const Vec2 next{x, Lerp(startPos.y, targetPos.y, (x - startPos.x) / span) + lift};
    node().SetRotation(LookAt2D(next - previous));
    node().SetPosition(next);
    if (x == targetPos.x) Arrived();
}
