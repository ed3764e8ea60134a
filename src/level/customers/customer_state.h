#pragma once

#include "engine/engine.h"

namespace Gameplay {

// A customer's mood. A serve reports CUSTOMER_STATE_COUNT while the order still lacks dishes.
ENUM(CUSTOMER_STATE, HAPPY, WALK, WALK_ANGRY, ANGRY, SAD, IDLE, CUSTOMER_STATE_COUNT);

}  // namespace Gameplay
