/*
 * Answers pointer and key questions straight from the engine's Input and Camera, and keeps no
 * state of its own.
 */
#include "foundation/utilities/input.h"

namespace Vostrel::Utilities {

bool ActiveEventSystem() {
    return Input::Enabled();
}

void SetActiveEventSystem(bool active) {
    Input::SetEnabled(active);
}

Vec2 CursorWorldPosOnNCP() {
    return Camera::ScreenToWorld(Input::PointerPosition());
}

Vec2 CameraToCursor() {
    return CursorWorldPosOnNCP();
}

// x and y follow the pointer while z is the node's own local z, so the node must exist.
Vec3 CursorOnTransform(Ref<Node> transform) {
    return {CameraToCursor(), transform->LocalZ()};
}

bool IsPressed_Space() {
    return Input::KeyPressed(Key::Space);
}

bool IsPressed_Return() {
    return Input::KeyPressed(Key::Enter);
}

bool IsPressed_Escape() {
    return Input::KeyPressed(Key::Back);
}

bool IsPressed_Num(int i) {
    // Counts on Key listing the ten digits in a row. The range is tested before the cast.
    return i >= 0 && i <= 9 && Input::KeyPressed(static_cast<Key>(static_cast<int>(Key::Digit0) + i));
}

int IsPressed_Num() {
    for (int digit = 0; digit <= 9; ++digit) {
        if (IsPressed_Num(digit)) return digit;
    }
    return -1;
}

}  // namespace Vostrel::Utilities
