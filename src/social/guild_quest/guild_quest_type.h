#pragma once

#include "engine/engine.h"

// What a team quest counts.
ENUM(GuildQuestType, None, Customers_Served, Dish_Served, Star_Won, Coin_Earned, Daily_Quest, Tips_Earned,
     Win_Level_Without_Trash, Win_Level_Without_Burning, Win_Level_Without_Cus_Left, Drink_Served);
