#pragma once

#include "engine/engine.h"

// One card of the second starter pack's collect window, which pops and flies to the map's upgrade button.
class StarterPackV2FlyItem : public Component {
    COMPONENT(StarterPackV2FlyItem, Component);

    // The show delay is not used: the card pops at once and sets off after `flyDelay` real seconds.
    void Fly(float showDelay, float flyDelay);

    Ref<Node> objLight;

private:
    Tween pop_;
    Tween move_;
};
