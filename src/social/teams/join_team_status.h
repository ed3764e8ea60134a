#pragma once

#include "engine/engine.h"

// The player's relation to a team.
ENUM(JOIN_TEAM_STATUS, NONE = -1, JOINED, WAITTING_FOR_ACCEPTION);
