#pragma once

#include "engine/engine.h"

// Where a card of either upgrade screen stands. COUNT_DOWN: a bought level is on its way; NOT_CLAIM: it has arrived
// and waits to be collected.
ENUM(UPGRADE_STATE, LOCK = 0, FULL = 1, AVAILABLE = 2, COUNT_DOWN = 3, NOT_CLAIM = 4);

// A card's badge. The screen hands out only NONE, REQUIRED and REQUIRED_CHANGE_COLOR_ONLY.
ENUM(ITEM_TAG, NONE = 0, REQUIRED = 1, REQUIRED_CHANGE_COLOR_ONLY = 3, RECOMMENDED = 4);
