#pragma once

#include "engine/core/callback.h"

namespace engine {

// Runs one frame that took `realSeconds`. `draw` is called once the layout stands; without it nothing is drawn.
void RunFrame(double realSeconds, const Action& draw = nullptr);

}  // namespace engine
