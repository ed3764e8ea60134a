#pragma once

#include "engine/engine.h"

// One best score of a level that the server took from a batch.
struct HighScoreObject {
    int resId = 0;
    int levelStage = 0;
    int levelId = 0;
    int coinEarn = 0;
    FIELDS(resId, levelStage, levelId, coinEarn);
};
