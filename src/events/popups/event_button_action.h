#pragma once

#include "engine/engine.h"

// What a popup's button does when tapped.
ENUM(EVENT_BUTTON_ACTION, OPEN_IAP_GEM = 0, OPEN_IAP_BUNDLE = 1, OPEN_IAP_BOOST = 2, OPEN_EVENT = 3, OPEN_WEB_URL = 4,
     BUY_IAP_SPECIAL_OFFER = 5, CLAIM_REWARD = 6, CALL_API = 7, CLOSE_POPUP = 8, OPEN_POPUP = 9, OPEN_EVENT_CT = 10);
