#pragma once

#include "engine/engine.h"

// Whether anyone can join a team, or has to be accepted.
ENUM(TEAM_TYPE, OPEN, CLOSED);
