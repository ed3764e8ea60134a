#pragma once

#include "engine/engine.h"

// The boards of the level-end panel.
ENUM(LeaderBoardTab, GLOBAL = 0, TEAM = 1, FRIEND = 2);
