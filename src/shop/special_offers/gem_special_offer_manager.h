#pragma once

#include "engine/engine.h"

// The gem offer that follows a run of lost levels.
class GemSpecialOfferManager {
public:
    static Action CanAutoPopup(const Action& nextAction);

    static inline int countLevelLose = 0;
};
