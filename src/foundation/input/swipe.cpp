/*
 * Measures from press to release and reports the direction through OnSwipe, leaving out None.
 */
#include "foundation/input/swipe.h"

namespace Vostrel {

COMPONENT_FIELDS(Swipe, limit);

Direction Swipe::GetDirection(Vec2 screenStartPos, Vec2 screenEndPos, float limit) {
    const Vec2 way = screenEndPos - screenStartPos;
    // Equal lengths count as horizontal: a way of (30, 30) with a limit of 20 gives Right.
    const bool vertical = std::abs(way.x) < std::abs(way.y);
    const float distance = vertical ? way.y : way.x;
    // The zero test matters when the limit is 0, where a tap would otherwise become Left.
    if (distance == 0 || std::abs(distance) < limit) return Direction::None;
    if (vertical) return distance > 0 ? Direction::Up : Direction::Down;
    return distance > 0 ? Direction::Right : Direction::Left;
}

void Swipe::SetIsActive(bool active) {
    isActive_ = active;
    tracking_ = false;
}

void Swipe::Update() {
    if (!isActive_) return;
    if (Input::PointerPressed()) {
        mouseDownPos_ = Input::PointerPosition();
        tracking_ = true;
    }
    // Release is tested first, so tracking lasts until the pointer is lifted.
    if (!Input::PointerReleased() || !std::exchange(tracking_, false)) return;
    const Direction direction = GetDirection(mouseDownPos_, Input::PointerPosition(), limit);
    if (direction != Direction::None) OnSwipe(direction);
}

}  // namespace Vostrel
