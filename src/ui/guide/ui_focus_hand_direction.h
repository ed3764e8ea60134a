#pragma once

#include "engine/engine.h"

// The corner from which the tutorial's hand points.
ENUM(UIFocusHandDirection, BOTTOM_RIGHT = 0, BOTTOM_LEFT = 1, TOP_LEFT = 2, TOP_RIGHT = 3);
