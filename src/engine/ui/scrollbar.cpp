/*
 * Turns a value and a visible share into anchors for the handle, and a pointer's place on the
 * track back into a value. Both ways end in Show, which clamps and stores the two numbers before
 * it moves the handle.
 */
#include "engine/ui/scrollbar.h"

namespace engine {
namespace {

constexpr float kSmallestShare = 0.12f;
constexpr float kWholeShareSlack = 0.001f;

}  // namespace

COMPONENT_FIELDS(Scrollbar, Optional(handle));

void Scrollbar::SetValue(float value) {
    const float before = value_;
    Show(value, share_);
    if (value_ != before) onValueChanged.Raise(value_);
}

void Scrollbar::Show(float value, float visibleShare) {
    // Where all of the content is in view there is nothing to scroll, and a bar would say otherwise.
    if (const bool needed = visibleShare < 1 - kWholeShareSlack; node().IsActiveSelf() != needed) {
        node().SetActive(needed);
    }
    value_ = Clamp01(value);
    share_ = Clamp(visibleShare, kSmallestShare, 1.f);
    if (!handle) return;
    // The handle's start travels only over what the handle leaves free: value 0.5 with share 0.2
    // spans 0.4 to 0.6.
    const float start = value_ * (1 - share_);
    const Vec2 min = IsVertical() ? Vec2{0, start} : Vec2{start, 0};
    const Vec2 max = IsVertical() ? Vec2{1, start + share_} : Vec2{start + share_, 1};
    if (min == handle->AnchorMin() && max == handle->AnchorMax()) return;
    handle->SetAnchors(min, max);
    handle->SetOffsets({}, {});
}

void Scrollbar::OnDrag(const Pointer& pointer) {
    if (share_ >= 1) return;
    const auto axis = IsVertical() ? &Vec2::y : &Vec2::x;
    const Rect track = node().LocalRect();
    const float along = InverseLerp(track.min.*axis, track.max.*axis, pointer.In(node()).*axis);
    // The pointer holds the handle by its middle: with share 0.2, 0.1 along the track gives 0 and
    // 0.9 gives 1.
    SetValue(InverseLerp(share_ / 2, 1 - share_ / 2, along));
}

bool Scrollbar::IsVertical() const {
    return node().Size().y > node().Size().x;
}

}  // namespace engine
