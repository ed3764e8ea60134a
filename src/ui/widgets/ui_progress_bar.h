#pragma once

#include "engine/engine.h"

// A bar with a marker that rides on the end of its fill.
class UIProgressBar : public Component {
    COMPONENT(UIProgressBar, Component);

    float FillAmount() const { return imgProcess->FillAmount(); }
    void SetFillAmount(float amount);

    // Below this the marker is hidden.
    float showProgressAtAmount = 0.04f;
    Ref<Image> imgProcess;
    Ref<Image> imgProcessCircle;
};
