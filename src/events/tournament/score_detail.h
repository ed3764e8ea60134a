#pragma once

#include "engine/engine.h"

namespace EventCT {

// What the last won level counted for the tournaments.
struct ScoreDetail {
    int numDrink = 0;
    int numCoin = 0;
    int numDish = 0;
    int numLike = 0;
    int numCus = 0;
    int numComboMax = 0;
    int numTip = 0;
    int numLvNoBurn = 0;
    int numLvNoTrash = 0;
    int numLvNoCusLeave = 0;
    int numCombo = 0;
    int numStar = 0;
    FIELDS(numDrink, numCoin, numDish, numLike, numCus, numComboMax, numTip, numLvNoBurn, numLvNoTrash, numLvNoCusLeave,
           numCombo, numStar);
};

}  // namespace EventCT
