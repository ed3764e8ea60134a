#pragma once

#include "engine/engine.h"

// Raises dust under a jumping box, on the "land" and "leap" events of the clip on its node.
class GiftBoxJump : public Component {
    COMPONENT(GiftBoxJump, Component);

    void ActiveSmoke();
    void HideSmoke();

    Ref<Node> smoke;

protected:
    void Awake() override;
};
