/*
 * Names the button colours that EventPopupBtnController::Init turns into sprites.
 */
#pragma once

#include "engine/engine.h"

ENUM(EVENT_POPUP_BTN_COLOR, BLUE = 0, GREEN = 1, YELLOW = 2, RED = 3);
