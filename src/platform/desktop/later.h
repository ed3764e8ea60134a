#pragma once

#include "engine/core/callback.h"
#include "engine/core/object.h"

namespace platform {

// Runs the action in the next frame, as a real service would answer, unless its owner is gone by then.
void Later(const engine::Object* owner, engine::Action action);

}  // namespace platform
