#pragma once

#include "engine/engine.h"

// The tour's button on the map.
class WorldTourButton : public Component {
    COMPONENT(WorldTourButton, Component);

    void UpdateButtonUi();
};
