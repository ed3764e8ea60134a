#pragma once

#include "engine/engine.h"

// Fits its canvas to the screen by the layout's height on screens narrower than the layout, and by its width on wider
// ones, so that the canvas always covers the screen; it lays the canvas out at once, for code that measures it in the
// same frame.
class CanvasUtils : public Component {
    COMPONENT(CanvasUtils, Component);

    Ref<Canvas> canvasScaler;

protected:
    void Awake() override;
};
