#pragma once

#include "engine/engine.h"

// The look of an event popup. 1 to 4 are built in; NONE comes in a downloaded bundle.
ENUM(EVENT_POPUP_TEMPLATE, NONE = 0);
