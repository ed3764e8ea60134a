/*
 * Moves a content node within its parent, the viewport, by drag, wheel, scrollbar and glide.
 * `Overshoot` tells how far a planned move would pass the content's ends, and each kind of
 * movement decides what to do with that excess. During a drag the finger sets the position and
 * `Glide` only measures the speed; after the release `Glide` carries the content on or springs it
 * back. `LateUpdate` glides first and then reports, so the scrollbar and `onScroll` get the
 * frame's final place.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/render/image.h"
#include "engine/render/mask.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

constexpr float kWheelStep = 110;
constexpr float kRestingSpeed = 4;
constexpr float kSpringRate = 18;
constexpr float Vec2::* kAxes[] = {&Vec2::x, &Vec2::y};

// How far the content gives for a pull past its end: ever less, and never more than the view's length.
float Give(float pull, float viewLength) {
    if (viewLength <= 0) return 0;
    // In a view 1000 long, a pull of 100 gives 1 - 1 / 1.055 of the view, about 52, and a pull of
    // 1000 gives about 355.
    return std::copysign((1 - 1 / (std::abs(pull) * 0.55f / viewLength + 1)) * viewLength, pull);
}

}  // namespace

COMPONENT_FIELDS(ScrollView, Optional(content), Optional(scrollbar), horizontal, vertical, bothWays, edge, inertia,
                 deceleration);

void ScrollView::OnTemplateLoaded() {
    if (bothWays) horizontal = true;
    if (horizontal) vertical = bothWays;
    // The window around the view may have a node of the same name.
    if (content && (content.Get() == &node() || !content->IsInside(node()))) content = nullptr;
}

void ScrollView::PrepareContent() {
    for (Node* child : node().ChildList()) {
        if (!content && !child->FindComponent<Scrollbar>()) content = child;
    }
    if (!content) content = Node::Create("content", node());
    const Vec2 middle{0.5f, 0.5f};
    // Once the pivot has left the middle this returns early, so the repeated calls from
    // `SetPosition` do not throw scrolled content back to its start.
    if (!content->FindComponent<LayoutGroup>() || content->Pivot() != middle) return;
    const auto axis = horizontal ? &Vec2::x : &Vec2::y;
    Vec2 min = content->AnchorMin(), max = content->AnchorMax(), pivot = middle, at = content->AnchoredPosition();
    // Pinned at the left or the top, the content grows away from its first item when the layout
    // group fits its length.
    min.*axis = max.*axis = pivot.*axis = horizontal ? 0 : 1;
    at.*axis = 0;
    content->SetAnchors(min, max);
    content->SetPivot(pivot);
    content->SetAnchoredPosition(at);
    LayoutGroup& group = *content->FindComponent<LayoutGroup>();
    (horizontal ? group.fitWidth : group.fitHeight) = true;
}

void ScrollView::Awake() {
    PrepareContent();
    Viewport().GetOrAddComponent<Mask>();
    // The gaps between the items must take drags too.
    if (!GetComponent<Graphic>()) node().AddComponent<Image>()->color = Color::Clear();
    // Starting from the present place keeps the first report from raising `onScroll` when nothing
    // has moved.
    lastPosition_ = reportedPosition_ = content->AnchoredPosition();
    if (!scrollbar) return;
    scrollbar->onValueChanged.Add(this, [this](float value) { SetPosition(vertical ? &Vec2::y : &Vec2::x, value); });
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity = {};
}

void ScrollView::LateUpdate() {
    Glide(Clock::UnscaledDeltaTime());
    ReportPosition();
}

Node& ScrollView::Viewport() const {
    return content ? *content->Parent() : node();
}

// In the viewport's space. Content smaller than the view counts as filling it, around its pivot.
Rect ScrollView::ContentBounds() const {
    Rect bounds = content->LocalTransform().Bounds(content->LocalRect());
    for (const auto axis : kAxes) {
        // Content 300 long in a view of 500, with its pivot at the top, gets its 200 spare below.
        // Its range is then zero, so it rests at its pivot's edge.
        const float spare = std::max(0.f, Viewport().Size().*axis - bounds.Size().*axis);
        bounds.min.*axis -= spare * content->Pivot().*axis;
        bounds.max.*axis += spare * (1 - content->Pivot().*axis);
    }
    return bounds;
}

// How far the content would lie past its ends.
Vec2 ScrollView::Overshoot(Vec2 afterMoving) const {
    if (edge == ScrollEdge::Free) return {};
    const Rect view = Viewport().LocalRect();
    const Rect bounds = ContentBounds();
    Vec2 overshoot;
    for (const auto axis : kAxes) {
        // Positive when the low edge would come inside the view, negative when the high edge
        // would. A low edge 20 before the view's, moved by 50, gives 30. The bounds are at least
        // as long as the view, so the two terms never act together.
        overshoot.*axis = std::max(0.f, bounds.min.*axis + afterMoving.*axis - view.min.*axis) +
                          std::min(0.f, bounds.max.*axis + afterMoving.*axis - view.max.*axis);
        // A rounding remainder would otherwise count as lying past the end and stop a glide.
        if (std::abs(overshoot.*axis) < 0.01f) overshoot.*axis = 0;
    }
    return OnScrollAxes(overshoot);
}

Vec2 ScrollView::OnScrollAxes(Vec2 vector) const {
    return {horizontal ? vector.x : 0, vertical ? vector.y : 0};
}

// 0 when the low edges meet and 1 when the high edges do, so a vertical list at its top reads 1.
// An axis with nothing to scroll stays 0, and an elastic pull can lead outside 0 to 1.
Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const Rect view = Viewport().LocalRect();
    const Rect bounds = ContentBounds();
    Vec2 position;
    for (const auto axis : kAxes) {
        const float range = bounds.Size().*axis - view.Size().*axis;
        const float passed = view.min.*axis - bounds.min.*axis;
        if (range > 0.01f) position.*axis = passed / range;
    }
    return position;
}

void ScrollView::SetHorizontalPosition(float normalized) {
    SetPosition(&Vec2::x, normalized);
}

void ScrollView::SetVerticalPosition(float normalized) {
    SetPosition(&Vec2::y, normalized);
}

void ScrollView::SetPosition(float Vec2::* axis, float normalized) {
    PrepareContent();
    // The range below depends on the content's size, which must be up to date first.
    Layout::Rebuild(*content);
    const Rect view = Viewport().LocalRect();
    const Rect bounds = ContentBounds();
    // `NormalizedPosition` solved for the movement: with bounds of 1500 and a view of 500, 0.25
    // puts the low edge 250 before the view's.
    Vec2 by;
    by.*axis = view.min.*axis - normalized * (bounds.Size().*axis - view.Size().*axis) - bounds.min.*axis;
    ShiftContent(by);
    velocity.*axis = 0;
}

void ScrollView::ShiftContent(Vec2 by) {
    content->SetAnchoredPosition(content->AnchoredPosition() + by);
    // The references move along, so that a running drag keeps the shift and `Glide` does not take
    // it for speed.
    dragStartContent_ += by;
    lastPosition_ += by;
}

void ScrollView::OnDragReady(const Pointer&) {
    velocity = {};
    onPointerDown.Raise();
}

void ScrollView::OnBeginDrag(const Pointer& pointer) {
    dragging_ = true;
    dragFinger_ = pointer.id;
    dragStartPointer_ = pointer.In(Viewport());
    dragStartContent_ = lastPosition_ = content->AnchoredPosition();
    onBeginDrag.Raise();
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!dragging_ || pointer.id != dragFinger_) return;
    const Vec2 now = content->AnchoredPosition();
    // Measured from the drag's start, not from the last event, so `pull` is the whole pull each
    // time. If 100 past the end has moved the content by 52, the next event finds the other 48
    // here and `Overshoot` again returns 100.
    const Vec2 by = OnScrollAxes(dragStartContent_ + pointer.In(Viewport()) - dragStartPointer_ - now);
    const Vec2 pull = Overshoot(by);
    Vec2 position = now + by - pull;
    if (edge == ScrollEdge::Elastic) {
        for (const auto axis : kAxes) position.*axis += Give(pull.*axis, Viewport().Size().*axis);
    }
    // Set directly, because `ShiftContent` would move the drag's start and hide the movement from
    // `Glide`.
    content->SetAnchoredPosition(position);
    onDrag.Raise();
}

void ScrollView::OnEndDrag(const Pointer& pointer) {
    if (!dragging_ || pointer.id != dragFinger_) return;
    dragging_ = false;
    lastDrag_ = pointer.position - pointer.pressPosition;
    onEndDrag.Raise();
}

void ScrollView::OnWheel(Vec2 notches) {
    // A plain wheel also moves a sideways list.
    const Vec2 by = OnScrollAxes(Vec2{vertical ? -notches.x : notches.y - notches.x, -notches.y} * kWheelStep);
    velocity = {};
    // The wheel stops at the ends even when the edge is elastic; with a free edge `Overshoot` is
    // zero and nothing stops it.
    ShiftContent(by - Overshoot(by));
}

void ScrollView::Glide(float seconds) {
    if (seconds <= 0 || !content) return;
    if (dragging_) {
        const Vec2 speed = (content->AnchoredPosition() - lastPosition_) / seconds;
        // At 60 frames a second the velocity goes a third of the way to the measured speed. A
        // finger that rests before it lifts therefore lets the throw die down.
        velocity = inertia ? Lerp(velocity, speed, seconds * 20) : Vec2{};
        lastPosition_ = content->AnchoredPosition();
        return;
    }
    const Vec2 overshoot = Overshoot({});
    Vec2 by;
    for (const auto axis : kAxes) {
        float& speed = velocity.*axis;
        if (const float past = overshoot.*axis; past != 0 && edge == ScrollEdge::Elastic) {
            // A critically damped spring, solved exactly so that a long frame cannot upset it.
            const float drift = (speed + kSpringRate * past) * seconds;
            const float decay = std::exp(-kSpringRate * seconds);
            const float left = (past + drift) * decay;
            const bool settled = std::abs(left) < 0.1f;
            speed = settled ? 0 : (speed - kSpringRate * drift) * decay;
            by.*axis = (settled ? 0 : left) - past;
        } else {
            // `deceleration` is the share of speed left after one second; the power makes two
            // half-second frames slow it as much as one whole second.
            speed *= inertia ? std::pow(deceleration, seconds) : 0;
            // Decay alone approaches zero without end, and the content would creep on.
            if (std::abs(speed) < kRestingSpeed) speed = 0;
            by.*axis = speed * seconds;
        }
    }
    // The step is cut to end exactly at the edge, and the glide stops on both axes.
    if (const Vec2 past = Overshoot(by); edge == ScrollEdge::Clamped && past != Vec2{}) {
        by -= past;
        velocity = {};
    }
    ShiftContent(OnScrollAxes(by));
}

void ScrollView::ReportPosition() {
    if (!content) return;
    if (scrollbar) {
        const auto axis = vertical ? &Vec2::y : &Vec2::x;
        scrollbar->Show(NormalizedPosition().*axis,
                        Viewport().Size().*axis / std::max(1.f, ContentBounds().Size().*axis));
    }
    const Vec2 position = content->AnchoredPosition();
    // The new position is stored before the event, so a listener that leads back here does not
    // hear of it twice.
    if (std::exchange(reportedPosition_, position) != position) onScroll.Raise(NormalizedPosition());
}

}  // namespace engine
