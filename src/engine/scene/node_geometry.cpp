/*
 * Works out rectangles and transforms from each node's own place values and its parents. Nothing
 * derived is stored: a getter climbs towards the root when asked, so a change to a parent shows in
 * its children at once. Setters turn the wanted result back into place values, and those for
 * anchors, pivot and size raise the layout revision only if a value differs.
 */
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (place_.anchorMin != min || place_.anchorMax != max) MarkLayoutChanged();
    place_.anchorMin = min;
    place_.anchorMax = max;
}

void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(place_.pivot, pivot) != pivot) MarkLayoutChanged();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    // Set even if the size stays the same, because a size equal to the default still counts as
    // chosen.
    place_.explicitSize = true;
    if (std::exchange(place_.sizeDelta, sizeDelta) != sizeDelta) MarkLayoutChanged();
}

Vec2 Node::OffsetMin() const {
    return place_.anchoredPosition - place_.sizeDelta * place_.pivot;
}
Vec2 Node::OffsetMax() const {
    return OffsetMin() + place_.sizeDelta;
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first, as the next line reads it. Corners (10, 20) and (110, 70) give a size
    // of (100, 50), and with a centred pivot a position of (60, 45).
    SetSizeDelta(max - min);
    place_.anchoredPosition = min + place_.sizeDelta * place_.pivot;
}

void Node::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({}, {});
}

// In a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a size delta of -20 gives a width of
// 180.
Vec2 Node::Size() const {
    if (!parent_ || place_.anchorMin == place_.anchorMax) return place_.sizeDelta;
    return parent_->Size() * (place_.anchorMax - place_.anchorMin) + place_.sizeDelta;
}

void Node::SetSize(Vec2 size) {
    const Vec2 parentSize = parent_ ? parent_->Size() : Vec2{};
    SetSizeDelta(size - parentSize * (place_.anchorMax - place_.anchorMin));
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 min = -size * place_.pivot;
    return {min, min + size};
}

// Where the anchored position is measured from, in the parent's space.
Vec2 Node::AnchorPoint() const {
    if (!parent_) return {};
    // With a parent 400 wide and pivoted at its centre, anchors at its right edge give 0.5, which
    // is 200 to the right.
    const Vec2 fromPivot = place_.anchorMin + (place_.anchorMax - place_.anchorMin) * place_.pivot - parent_->Pivot();
    // A zero fraction needs no parent size, which spares the climb through the parents.
    return fromPivot == Vec2{} ? Vec2{} : parent_->Size() * fromPivot;
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + place_.anchoredPosition;
}
void Node::SetLocalPosition(Vec2 position) {
    place_.anchoredPosition = position - AnchorPoint();
}

Vec2 Node::Position() const {
    return parent_ ? parent_->LocalToWorld(LocalPosition()) : LocalPosition();
}
void Node::SetPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

Vec2 Node::WorldScale() const {
    return parent_ ? parent_->WorldScale() * place_.scale : place_.scale;
}

float Node::Rotation() const {
    return place_.rotation + (parent_ ? parent_->Rotation() : 0);
}
void Node::SetRotation(float degrees) {
    place_.rotation = degrees - (parent_ ? parent_->Rotation() : 0);
}

Affine Node::LocalTransform() const {
    return Affine::From(LocalPosition(), place_.rotation, place_.scale);
}
Affine Node::WorldTransform() const {
    return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

}  // namespace engine
