#pragma once

#include "engine/engine.h"

namespace Qavi::Tools {

// Puts its node's graphic on a sorting layer when it starts.
class SortingLayer : public Component {
    COMPONENT(SortingLayer, Component);

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

protected:
    void Start() override;
};

}  // namespace Qavi::Tools
