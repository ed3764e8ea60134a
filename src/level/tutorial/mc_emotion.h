#pragma once

#include "engine/engine.h"

// The face of the mascot beside a tutorial's speech bubble.
ENUM(MC_EMOTION, SMILE, UPSET);
