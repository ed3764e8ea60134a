#pragma once

#include "engine/engine.h"

// Whether the player asked for a window or it came up by itself. Shops and offers report it to analytics.
ENUM(POPUP_SHOW_TYPE, CLICK_OPEN = 0, AUTO_POP = 1);
