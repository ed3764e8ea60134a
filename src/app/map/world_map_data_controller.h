#pragma once

#include "engine/engine.h"

// The scene's holder of map decoration data, which pages do not use yet.
class WorldMapDataController : public Component {
    COMPONENT(WorldMapDataController, Component);
};
