#pragma once

#include "engine/engine.h"

// The kinds of starter pack.
ENUM(STARTERPACK_TYPE, NONE = -1, BEGINNER_PACK, FAILURE, SUPER_WELCOME, MEGA_WELCOME);
