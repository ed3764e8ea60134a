#pragma once

#include "engine/engine.h"

namespace Gameplay {

// A goal or a constraint. A level has a set of them.
ENUM(MODE_GAMEPLAY, NONE, COIN, TIME, CUSTOMER_NO_LEAVES, NO_BURNT, NO_TRASH, RUSH_HOUR, SERVED_FOOD, LIKE,
     AUTO_SELECT_TIME_OR_RUSH_HOUR, SERVED_CUSTOMERS, MODE_GAMEPLAY_COUNT);

}  // namespace Gameplay
