#pragma once

#include "engine/engine.h"

namespace Vostrel::Utilities {

// While it is off, nothing on the screen reacts.
bool ActiveEventSystem();
void SetActiveEventSystem(bool active);

// The world is flat and the camera looks at its origin, so all three are the pointer's place in it.
Vec2 CursorWorldPosOnNCP();
Vec2 CameraToCursor();
Vec3 CursorOnTransform(Ref<Node> transform);

// True in the frame in which the key goes down.
bool IsPressed_Space();
bool IsPressed_Return();
bool IsPressed_Escape();
bool IsPressed_Num(int i);
// The lowest such digit, or -1.
int IsPressed_Num();

}  // namespace Vostrel::Utilities
