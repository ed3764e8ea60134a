#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// The gem offer that follows a run of lost levels while the player holds many gems. It pops at most once a
// cooldown, and a purchase starts a longer one.
class GemSpecialOfferManager {
public:
    static constexpr const char* KEY_TIME = "gspecial_time";

    static Action CanAutoPopup(const Action& nextAction);
    // Whole seconds to the cooldown's end; -1 with none stored or readable, negative once it is over.
    static int GetTimeCoolDownRemain();
    static void SetTimeCoolDown(bool purchase);

    static inline int countLevelLose = 0;
    static inline const engine::FreshStart::Keep atLaunch{countLevelLose};
};
