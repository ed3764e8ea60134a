#pragma once

#include "engine/engine.h"

// Fills a radial loading icon over and over, whatever the game's time scale, while it is enabled.
class AnimationLoading : public Component {
    COMPONENT(AnimationLoading, Component);

    Ref<Image> iconLoading;
    Tween _tween;
    float timeLoad = 2;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FillOnce();
};
