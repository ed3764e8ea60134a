#pragma once

#include "engine/engine.h"

// The trophies won in events.
class APIUserTrophyManager {
public:
    // Calls neither step: the server is not asked for trophies.
    static void GetPlayerTrophy(const Action& onLoaded = {}, const Action& onFail = {});

    // By restaurant. A change of account forgets them.
    static inline std::optional<std::map<int, Json>> dicPlayerTrophy{std::in_place};
};
