#pragma once

#include "engine/engine.h"

// The tabs of the shop.
ENUM(STORE_TYPE, IAP, BUNDLE, BOOSTER);
