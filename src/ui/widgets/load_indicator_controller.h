#pragma once

#include "engine/engine.h"

// A ring that fills over and over while it is shown.
class LoadIndicatorController : public Component {
    COMPONENT(LoadIndicatorController, Component);

    Ref<Image> imgProgress;
    Tween tw;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
