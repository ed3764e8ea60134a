#pragma once

#include "engine/engine.h"

// Marks the scene object that will hold a restaurant's decorations.
class DecorateManager : public Component {
    COMPONENT(DecorateManager, Component);
};
