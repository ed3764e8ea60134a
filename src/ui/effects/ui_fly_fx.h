#pragma once

#include "engine/engine.h"

// An icon that flies in an arc to a target, which then appears with a pop.
class UIFlyFx : public Component {
    COMPONENT(UIFlyFx, Component);

    void Fly(Vec2 worldTarget, Ref<Node> target, Action onFinish = {});

    Ref<Image> imgIcon;
};
