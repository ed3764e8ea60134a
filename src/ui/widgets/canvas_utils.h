#pragma once

#include "engine/engine.h"

// Fits its canvas to the screen and lays it out at once, for code that measures it in the same frame.
class CanvasUtils : public Component {
    COMPONENT(CanvasUtils, Component);

protected:
    void Awake() override;
};
