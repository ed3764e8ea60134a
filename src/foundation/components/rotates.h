#pragma once

#include "engine/engine.h"

namespace Qavi::Tools {

// Spins its node, and snaps it back while stopped. On a flat screen a turn about x or y shows as a squeeze.
class Rotates : public Component {
    COMPONENT(Rotates, Component);

    NESTED_ENUM(Axis, X, Y, Z);
    NESTED_ENUM(Space, World, Self);

    void RunRotate() { ISROTATE = true; }
    void StopRotate() { ISROTATE = false; }
    virtual void SetAxisRotate(Axis about);

    bool ISROTATE = false;
    Axis axis = Axis::Z;
    Space rotationSpace = Space::Self;
    // In degrees a second.
    float speedRotate = -800;

protected:
    void FixedUpdate() override;

private:
    void Tilt(Vec2 degrees);

    Vec3 curRotationSpeed_;
    Vec2 tilt_;
    Vec2 uprightScale_{1, 1};
};

}  // namespace Qavi::Tools
