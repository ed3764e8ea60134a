#pragma once

#include "engine/engine.h"

// Switches a puff of smoke on the events "ActiveSmoke" and "HideSmoke" of its node's clips.
class AnimationEventUtils : public Component {
    COMPONENT(AnimationEventUtils, Component);

    void ActiveSmoke() { smoke->SetActive(true); }
    void HideSmoke() { smoke->SetActive(false); }

    Ref<Node> smoke;

protected:
    void Awake() override;
};
