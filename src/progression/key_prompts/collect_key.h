#pragma once

#include "engine/engine.h"

// A won key that flies to where keys are kept, and then removes itself.
class CollectKey : public Component {
    COMPONENT(CollectKey, Component);

    void StartEffect(Ref<Node> endPoint, Action onFinish);

    Ref<Node> iconKey, flare;

private:
    void MoveCurve(Vec2 end, Action onFinish);
    void Land(const Action& onFinish);
};
