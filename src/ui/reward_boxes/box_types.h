#pragma once

#include "engine/engine.h"

// Which box the reward popup opens.
ENUM(BoxType, GiftBox = 0, Chest = 1, Event = 2);

// The looks of each of the three.
ENUM(GiftBoxType, Type1 = 0, Type2 = 1);
ENUM(ChestType, Normal = 0, Special = 1);
ENUM(BoxTypeEvent, Chest_1 = 0, Chest_2 = 1, Chest_3 = 2, Box_1 = 3, Box_2 = 4, Box_3 = 5);
