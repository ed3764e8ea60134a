/*
 * Converts a finger's position to a node's space, and lets PointerEvents claim presses or drags
 * only while one of their events has a listener.
 */
#include "engine/ui/pointer.h"

#include "engine/render/camera.h"

namespace engine {

Vec2 Pointer::In(const Node& node) const {
    return Camera::ScreenToLocal(node, position);
}

COMPONENT_FIELDS(PointerEvents);

bool PointerEvents::TakesPresses() const {
    return !(onDown.Empty() && onUp.Empty() && onClick.Empty() && onHold.Empty());
}

bool PointerEvents::TakesDrags() const {
    return !(onBeginDrag.Empty() && onDrag.Empty() && onEndDrag.Empty());
}

}  // namespace engine
