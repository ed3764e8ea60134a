#pragma once

#include "engine/engine.h"

// The screen that a tapped link asks for.
ENUM(DEEP_LINK_ACTION, NONE = 0, EVENT_CT = 1, EVENT_WQT = 2, EVENT_WORLD_TOUR = 3, EVENT_TEAM_QUEST = 4,
     EVENT_BOOK = 5, GIFT_CODE = 6);
