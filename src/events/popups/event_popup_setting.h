#pragma once

#include "engine/engine.h"

// A popup's don't-show option: none, never again, or not again today.
ENUM(EVENT_POPUP_SETTING, NONE = 0, DONT_SHOW = 1, DONT_SHOW_TODAY = 2);
