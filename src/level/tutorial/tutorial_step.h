#pragma once

#include "engine/engine.h"

namespace Gameplay {

// One step of a tutorial inside a level.
struct TutorialStep {
    // A forced animation speed. Only one of playTime and multi may be above 0.
    struct SpecificSpineTimeConfig {
        std::string itemName;
        std::string animName;
        float playTime = 0;
        float multi = 0;
        FIELDS(itemName, animName, playTime, multi);
    };
};

}  // namespace Gameplay
