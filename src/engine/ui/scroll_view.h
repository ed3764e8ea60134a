#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/scrollbar.h"

namespace engine {

/// What happens at the content's ends: it stretches and springs back, stops dead, or goes on.
ENUM(ScrollEdge, Elastic, Clamped, Free);

/// Drags and flings its `content` (the node of that name, or else its first child) within the content's parent, which
/// it clips. A row, column or grid as content grows from the top or the left.
///
///     <ScrollView size="800 600"><Column gap="20">...</Column></ScrollView>
class ScrollView : public Component, public DragHandler, public WheelHandler {
    COMPONENT(ScrollView, Component);

    Ref<Node> content;
    /// Optional; it may stand beside the view.
    Ref<Scrollbar> scrollbar;
    /// Setting `horizontal` alone in a template turns `vertical` off; `bothWays` keeps the two.
    bool horizontal = false;
    bool vertical = true;
    bool bothWays = false;
    ScrollEdge edge = ScrollEdge::Elastic;
    bool inertia = true;
    /// The share of a fling's speed that is left after a second.
    float deceleration = 0.135f;
    /// In layout pixels a second.
    Vec2 velocity;

    /// Raised with the normalised position in each frame in which the content moved.
    Event<Vec2> onScroll;
    /// A finger came down anywhere in the view, also on a button.
    Event<> onPointerDown;
    Event<> onBeginDrag, onDrag, onEndDrag;

    /// x is 0 at the left end and 1 at the right; y is 1 at the top and 0 at the bottom. Beyond that while stretched.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float normalized);
    void SetVerticalPosition(float normalized);
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging_; }
    /// How far the content is pulled past its ends: positive where it has moved away from its start, negative from its
    /// end. A list shorter than its view counts from both.
    Vec2 Stretch() const { return Overshoot({}); }
    /// Where the finger went in the last drag, from its press to its lift.
    Vec2 LastDrag() const { return lastDrag_; }
    Node& Viewport() const;

    void OnDragReady(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    void OnWheel(Vec2 notches) override;
    void OnTemplateLoaded() override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Finds or makes the content. Code may use a view that has not woken yet, so this can run more than once.
    virtual void PrepareContent();
    /// Moves the content without disturbing a drag or a fling.
    void ShiftContent(Vec2 by);
    void Glide(float seconds);
    void ReportPosition();

private:
    Rect ContentBounds() const;
    Vec2 Overshoot(Vec2 afterMoving) const;
    Vec2 OnScrollAxes(Vec2 vector) const;
    void SetPosition(float Vec2::* axis, float normalized);

    bool dragging_ = false;
    int dragFinger_ = 0;
    Vec2 dragStartPointer_;
    Vec2 lastDrag_;
    Vec2 dragStartContent_;
    Vec2 lastPosition_;
    Vec2 reportedPosition_;
};

}  // namespace engine
