#pragma once

#include "engine/engine.h"

// The look of an event popup. The four built-in windows have one or two buttons, with or without the don't-show tick;
// NONE comes in a downloaded bundle.
ENUM(EVENT_POPUP_TEMPLATE, NONE = 0, ONE_BUTTON = 1, ONE_BUTTON_NO_SETTING = 2, TWO_BUTTONS = 3,
     TWO_BUTTONS_NO_SETTING = 4);
