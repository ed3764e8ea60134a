#pragma once

#include "engine/engine.h"

namespace Vostrel {

// The developer's overlay of frame rate and memory.
class StatsMan : public Component {
    COMPONENT(StatsMan, Component);

    float updateInterval = 1;
    bool showStats = true;
};

}  // namespace Vostrel
