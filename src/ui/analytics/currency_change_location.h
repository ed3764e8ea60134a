#pragma once

#include "engine/engine.h"

// Where currency changed hands; the name is the "location" of an analytics event.
ENUM(CURRENCY_CHANGE_LOCATION, MAP = 0, GAMEPLAY = 1, SHOP = 2, IAP_STARTER_PACK = 3, LOLLIPOP_TRUCK = 4,
     LEVEL_SCREEN = 5, QUICK_PURCHASE = 6, PAUSE_SREEN = 7, RETRY_SCREEN = 8, DAILY_BONUS = 9);
