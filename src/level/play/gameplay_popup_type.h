#pragma once

#include "engine/engine.h"

namespace Gameplay {

// The popups that open over a running level. GAMEPLAY_POPUP_TYPE_COUNT stands for none.
ENUM(GAMEPLAY_POPUP_TYPE, PAUSE, WARNING, LOST_HEART, BUY_BOOSTER_IN_PAUSE, BUY_BOOSTER_IN_PLAY,
     GAMEPLAY_POPUP_TYPE_COUNT, DONT_GIVEUP, NOTICE_LOSE);

}  // namespace Gameplay
