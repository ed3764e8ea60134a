#pragma once

#include "engine/engine.h"

// How goods were come by. The booster counts tell only EARNED from the rest.
ENUM(CURRENCY_CHANGE_TYPE, PURCHASE = 0, EARNED = 1, SPENT = 2, EMAIL_GIFT = 3, EMAIL_FORCESET = 4);
