#pragma once

#include "engine/engine.h"

namespace Gameplay {

// What every level and configuration file begins with.
struct GameplayFileBase {
    std::string dbVersion;
    FIELDS(dbVersion);
};

}  // namespace Gameplay
