#pragma once

#include "engine/engine.h"

// NMT, NMC and NSC rescue a lost level with more time, more customers and a second chance.
ENUM(BOOST_TYPE, MONEY_MAKER = 0, TEFLON = 1, FLASH_FRY = 2, LOLLIPOP = 3, HAPPY_HOUR = 4, GROCERIES = 5, NMT = 6,
     NMC = 7, COMBO = 8, HAPPY_HAND = 9, NSC = 10, BOOST_TYPE_COUNT = 11);

// How a booster count changed, as the analytics name it.
ENUM(BOOST_CHANGE_TYPE, PURCHASE = 0, EARNED = 1, SPENT = 2);
