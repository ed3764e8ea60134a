/*
 * Small helpers that change one part of a node's size, position or scale. Most read the current
 * pair, replace one coordinate and write the pair back, because the node's setters take both at
 * once. The rest turn a node towards a point, repeat an action or scatter a number at random.
 */
#include "foundation/extensions/transform_extension.h"

namespace TransformExtension {

void SetSizeWidth(Ref<Node> node, float x) {
    node->SetSizeDelta({x, node->SizeDelta().y});
}

void SetSizeHeight(Ref<Node> node, float y) {
    node->SetSizeDelta({node->SizeDelta().x, y});
}

void SetAnchorPosX(Ref<Node> node, float x) {
    node->SetAnchoredPosition({x, node->AnchoredPosition().y});
}

void SetAnchorPosY(Ref<Node> node, float y) {
    node->SetAnchoredPosition({node->AnchoredPosition().x, y});
}

void SetX(Ref<Node> node, float x) {
    node->SetPosition({x, node->Position().y});
}

void SetY(Ref<Node> node, float y) {
    node->SetPosition({node->Position().x, y});
}

void SetZ(Ref<Node> node, float z) {
    // World depth is taken as the sum of local depths up the chain, so the ancestors' share is
    // removed first. With a parent at 2 and a grandparent at 3, a wanted depth of 10 gives a local
    // depth of 5.
    for (Ref<Node> above = node->Parent(); above; above = above->Parent()) z -= above->LocalZ();
    node->SetLocalZ(z);
}

void SetPosition2D(Ref<Node> node, Vec2 point) {
    node->SetPosition(point);
}

void SetLocalX(Ref<Node> node, float x) {
    node->SetLocalPosition({x, node->LocalPosition().y});
}

void SetLocalY(Ref<Node> node, float y) {
    node->SetLocalPosition({node->LocalPosition().x, y});
}

void SetLocalZ(Ref<Node> node, float z) {
    node->SetLocalZ(z);
}

void MoveLocalX(Ref<Node> node, float delta) {
    MoveLocalXYZ(node, delta, 0, 0);
}

void MoveLocalY(Ref<Node> node, float delta) {
    MoveLocalXYZ(node, 0, delta, 0);
}

void MoveLocalZ(Ref<Node> node, float delta) {
    MoveLocalXYZ(node, 0, 0, delta);
}

// Depth is stored apart from the 2D position, hence the two writes. The single-axis moves come
// here with zeros for the other axes.
void MoveLocalXYZ(Ref<Node> node, float dx, float dy, float dz) {
    node->SetLocalPosition(node->LocalPosition() + Vec2{dx, dy});
    node->SetLocalZ(node->LocalZ() + dz);
}

void SetLocalScaleX(Ref<Node> node, float x) {
    node->SetLocalScale(Vec2{x, node->LocalScale().y});
}

void SetLocalScaleY(Ref<Node> node, float y) {
    node->SetLocalScale(Vec2{node->LocalScale().x, y});
}

void SetColorAlpha(Ref<Graphic> graphic, float a) {
    graphic->SetAlpha(a);
}

void LookAt2D(Ref<Node> node, Vec2 target, float angle) {
    const Vec2 way = target - node->Position();
    // atan2 measures from the right-hand axis, while an unturned node points up, so 90 degrees
    // come off. A target straight above gives 90 - 90 = 0, and one to the right gives -90.
    node->SetRotation(std::atan2(way.y, way.x) * kRadiansToDegrees + angle - 90);
}

void LookAt2D(Ref<Node> node, Ref<Node> target, float angle) {
    LookAt2D(node, target->Position(), angle);
}

void Times(int count, const Action& action) {
    // A count of zero or less runs nothing.
    for (int i = 0; i < count; ++i) action();
}

float Delta(float number, float delta) {
    return number + Random::Range(-delta, delta);
}

float DeltaPercent(float number, float percent) {
    // The percent is a fraction: 50 with 0.1 gives a delta of 5, so a result from 45 to 55.
    return Delta(number, number * percent);
}

}  // namespace TransformExtension
