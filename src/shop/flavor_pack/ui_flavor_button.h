#pragma once

#include "engine/engine.h"

// The flavor pack's button on the map.
class UIFlavorButton : public Component {
    COMPONENT(UIFlavorButton, Component);

    void UpdateUi();
};
