#pragma once

#include "engine/engine.h"

// A shine that sweeps across an image, over and over, for as long as it lives.
class UIUpgradeLightAnim : public Component {
    COMPONENT(UIUpgradeLightAnim, Component);

    void PlayAnim();

    float startPosX = -200;
    float endPosX = 200;
    Ref<Image> img;

protected:
    void Start() override;

private:
    Tween loop_;
};
