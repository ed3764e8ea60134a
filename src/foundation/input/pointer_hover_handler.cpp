/*
 * Remembers where a press began and turns its release into a direction.
 */
#include "foundation/input/pointer_hover_handler.h"

namespace Vostrel {

COMPONENT_FIELDS(PointerHoverHandler, limit);

void PointerHoverHandler::OnPointerDown(const Pointer& pointer) {
    DoOnPointerDown.Raise();
    downPos_ = pointer.position;
}

void PointerHoverHandler::OnPointerUp(const Pointer& pointer) {
    DoOnPointerUp.Raise();
    // Taking the start also clears it, so a release without a press reports no swipe.
    if (const std::optional<Vec2> start = std::exchange(downPos_, std::nullopt)) {
        OnSwipe(Swipe::GetDirection(*start, pointer.position, limit));
    }
}

}  // namespace Vostrel
