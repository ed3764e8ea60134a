#pragma once

#include "engine/engine.h"
#include "level/play/mode_gameplay.h"

namespace Gameplay {

// The rules of one tier of a level. Times are in seconds.
struct GameplayDataRow {
    int isFinish = 0;  // The code of the level's set of modes.
    bool hardLevel = false;
    int hardLvl = 0;  // 0 normal, 1 hard, 2 super hard.
    int timeLevel = 0;
    int numCus = 0;  // Below 1: as many as the menu has orders.
    int winScore = 0;
    int timeInitMin = 0;
    int timeInitMax = 0;
    int timeCusWait = 0;
    int timeBar = 0;  // Percent of the patience bar that an order starts with.
    int isKey = 0;
    int convertCoinRatio = 0;
    int refillOrder = -1;  // Percent of the bar that a served dish gives back; below 0: all of it.
    float timeInit = -1;   // Above 0: a fixed interval between customers.
    int rest_id = 0;
    int level = 0;
    int tier = 0;
    float delayFirstCus = 0;
    FIELDS(isFinish, hardLevel, hardLvl, timeLevel, numCus, winScore, timeInitMin, timeInitMax, timeCusWait, timeBar,
           isKey, convertCoinRatio, refillOrder, timeInit, rest_id, level, tier, delayFirstCus);

    bool IsMode(MODE_GAMEPLAY mode) const;
    bool IsModeTime() const { return IsMode(MODE_GAMEPLAY::TIME); }
    bool IsModeLike() const { return IsMode(MODE_GAMEPLAY::LIKE); }
    bool IsModeDish() const { return IsMode(MODE_GAMEPLAY::SERVED_FOOD); }
    bool IsKey() const { return isKey != 0; }
    // A copy for a special mode to adjust: the loaded rows never change.
    GameplayDataRow Clone() const { return *this; }
    GameplayDataRow CloneObject() const { return Clone(); }
};

}  // namespace Gameplay
