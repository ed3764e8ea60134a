/*
 * Rebuilds the rotation speed from the fields at every fixed step, then applies its z part as a
 * real turn and its x and y parts as a scale.
 */
#include "foundation/components/rotates.h"

namespace Qavi::Tools {

COMPONENT_FIELDS(Rotates, ISROTATE, axis, rotationSpace, speedRotate);

void Rotates::SetAxisRotate(Axis about) {
    if (about == Axis::X) curRotationSpeed_ = {speedRotate, 0, 0};
    if (about == Axis::Y) curRotationSpeed_ = {0, speedRotate, 0};
    if (about == Axis::Z) curRotationSpeed_ = {0, 0, speedRotate};
}

void Rotates::FixedUpdate() {
    if (!ISROTATE) {
        node().SetLocalRotation(0);
        Tilt({});
        return;
    }
    SetAxisRotate(axis);
    const float turn = curRotationSpeed_.z * Clock::kFixedDeltaTime;
    if (rotationSpace == Space::World) {
        node().SetRotation(std::fmod(node().Rotation() + turn, 360.f));
    } else {
        node().SetLocalRotation(std::fmod(node().LocalRotation() + turn, 360.f));
    }
    Tilt(tilt_ + Vec2(curRotationSpeed_) * Clock::kFixedDeltaTime);
}

void Rotates::Tilt(Vec2 degrees) {
    if (degrees == tilt_) return;
    // Read only when upright, since a squeezed scale taken as the base would shrink the node
    // further.
    if (tilt_ == Vec2{}) uprightScale_ = node().LocalScale();
    tilt_ = degrees;
    // A 60 degree tilt about y halves the width; past 90 the cosine turns negative and mirrors the
    // node.
    node().SetLocalScale(uprightScale_ *
                         Vec2{std::cos(tilt_.y * kDegreesToRadians), std::cos(tilt_.x * kDegreesToRadians)});
}

}  // namespace Qavi::Tools
