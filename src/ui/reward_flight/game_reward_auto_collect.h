#pragma once

#include "engine/engine.h"

// Collects a reward without any show: both callbacks run at once.
class GameRewardAutoCollect : public Component {
    COMPONENT(GameRewardAutoCollect, Component);

    void CallEffectFly();

    Ref<Image> bgBlur;
    Ref<Node> boxFly;
    Ref<Canvas> canvas;
    float timeFly = 1.2f;
    Action onShowCallBack;
    Action onHideCallBack;

protected:
    void OnEnable() override;
};
