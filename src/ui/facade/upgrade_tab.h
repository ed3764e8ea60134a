#pragma once

#include "engine/engine.h"

// The tabs of the upgrade window.
ENUM(UpgradeTab, Invalid = -1, Ingredient = 0, Machine = 1);
