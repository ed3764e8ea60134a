#pragma once

#include "engine/engine.h"

// Dresses a served dish in the current restaurant's sprites. Each image's node is named for its sprite.
class LoadFoodSupport : public Component {
    COMPONENT(LoadFoodSupport, Component);

    void StartLoadImageFood();

    std::vector<Ref<Image>> imgFood;
};
