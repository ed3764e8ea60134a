#pragma once

#include "engine/engine.h"

// A box on its own, which jumps and bursts into particles.
class UIGiftBox : public Component {
    COMPONENT(UIGiftBox, Component);

    Ref<Node> particleObj;

protected:
    void Awake() override;
};
