#pragma once

#include "engine/engine.h"

namespace EventCT {

// What a tournament counts.
ENUM(EventCountType, Like = 1, Dish = 2, Coin = 3, ComboMax = 4, Customer = 5, Drink = 6, Star = 7, Tip = 8, Combo = 9,
     LevelNoBurn = 10, LevelNoTrash = 11, LevelNoCusLeave = 12);

}  // namespace EventCT
