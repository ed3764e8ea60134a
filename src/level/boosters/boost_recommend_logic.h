#pragma once

#include "data/currency/boost_type.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// The rule that recommends a booster after a run of lost levels.
class BoostRecommendLogic {
public:
    static bool NeedShowHandAnim(int resId);
    // The table's boosters for a level's finish code, best first. Nothing without the table.
    static std::optional<std::vector<BOOST_TYPE>> Recommended(int isFinish);

    static inline int countLevelLose = 0;
    static inline const engine::FreshStart::Keep atLaunch{countLevelLose};
};
