#pragma once

#include "engine/engine.h"

// Keeps the player's tour progress in step with the server.
class WorldTourUserDataManager {
public:
    static bool IsWaitingFetchingData();
};
