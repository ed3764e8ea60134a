#pragma once

#include "engine/engine.h"

// Gives a present to a player who comes back to the map after several days away.
class WelcomeBackManager {
public:
    // The last day on which the check ran, in the common store.
    static constexpr const char* KeyTime = "wcb_t";

    static DateTime Now();
    // A link of the map's chain of automatic popups.
    static Action CanAutoPopup(const Action& nextAction);
};
