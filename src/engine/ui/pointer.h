#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

/// A finger, as handlers see it. Positions are screen pixels from the bottom left corner.
struct Pointer {
    int id = 0;
    Vec2 position;
    /// The movement since the handlers last saw this finger.
    Vec2 delta;
    Vec2 pressPosition;
    bool dragging = false;

    /// Where the finger is in a node's own space, whose origin is its pivot.
    Vec2 In(const Node& node) const;
};

// A component takes input by also deriving from the interfaces below. A gesture starts at the topmost graphic under
// the finger and climbs to the first node with an enabled handler for it; every such handler on that node receives it.

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every down: when the finger lifts, wherever it is, or when an ancestor takes it for a drag.
    virtual void OnPointerUp(const Pointer&) {}
    /// After the up, when the finger lifts over the node that it pressed.
    virtual void OnPointerClick(const Pointer&) {}
    /// Once, when the finger has rested for half a second.
    virtual void OnPointerHold(const Pointer&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual bool TakesDrags() const { return true; }
    /// A finger came down that may turn into a drag of this node.
    virtual void OnDragReady(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
};

/// Unlike the others, this reaches the node under the finger and all its ancestors.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(Vec2 notches) = 0;
};

/// The gestures as events, for code that is not a component of the node. It claims only the gestures that somebody
/// listens to, so a listener for presses does not stop a list from scrolling.
class PointerEvents : public Component, public PressHandler, public DragHandler, public HoverHandler {
    COMPONENT(PointerEvents, Component);

    Event<Pointer> onDown, onUp, onClick, onHold, onEnter, onExit, onBeginDrag, onDrag, onEndDrag;

    bool TakesPresses() const override;
    bool TakesDrags() const override;
    void OnPointerDown(const Pointer& pointer) override { onDown.Raise(pointer); }
    void OnPointerUp(const Pointer& pointer) override { onUp.Raise(pointer); }
    void OnPointerClick(const Pointer& pointer) override { onClick.Raise(pointer); }
    void OnPointerHold(const Pointer& pointer) override { onHold.Raise(pointer); }
    void OnPointerEnter(const Pointer& pointer) override { onEnter.Raise(pointer); }
    void OnPointerExit(const Pointer& pointer) override { onExit.Raise(pointer); }
    void OnBeginDrag(const Pointer& pointer) override { onBeginDrag.Raise(pointer); }
    void OnDrag(const Pointer& pointer) override { onDrag.Raise(pointer); }
    void OnEndDrag(const Pointer& pointer) override { onEndDrag.Raise(pointer); }
};

}  // namespace engine
