#pragma once

#include "engine/engine.h"

// What the save choice shows of one copy of the save.
struct StorageData {
    std::string deviceName;
    std::string lastTimeSync;
    int playerGem = 0;
    std::string resName;
    int levelId = 0;
    int resId = 0;
    int coins = 0;
};
