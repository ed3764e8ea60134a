#pragma once

#include "engine/engine.h"

// Reports the "finish" event of the clip on its node.
class GiftBoxEventAnimation : public Component {
    COMPONENT(GiftBoxEventAnimation, Component);

    void SetFinshAnimationCallBack(Action callback) { onFinish = callback; }
    void OnGiftBoxAnimationFinish() const { onFinish(); }

protected:
    void Awake() override;
    void OnDestroy() override { onFinish = {}; }

private:
    Action onFinish;
};
