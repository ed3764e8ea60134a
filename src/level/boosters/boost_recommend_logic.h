#pragma once

#include "engine/engine.h"

// The rule that recommends a booster after a run of lost levels.
class BoostRecommendLogic {
public:
    static inline int countLevelLose = 0;
};
