#pragma once

#include "engine/engine.h"

// Switches a button's animator back on each time the button is shown.
class AnimatorButton : public Component {
    COMPONENT(AnimatorButton, Component);

    Ref<Animator> animComponent;

protected:
    void OnEnable() override;
};
