#pragma once

#include "engine/engine.h"

namespace Gameplay {

// How the last level ended; _COUNT while it is not decided.
ENUM(PREVIOUS_GAMEPLAY_STATE, WON, BURNT, TRASHED, CUS_LEAVED, NOT_ENOUGH_COINS, NOT_ENOUGH_CUS, QUIT_GAMEPLAY,
     NOT_ENOUGH_LIKE, NOT_ENOUGH_DISH, _COUNT);

}  // namespace Gameplay
