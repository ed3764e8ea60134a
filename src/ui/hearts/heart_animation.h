#pragma once

#include "engine/engine.h"
#include "foundation/skeletons/setup_animation_canvas.h"

// A heart icon that beats or lies broken.
class HeartAnimation : public Qavi::Tools::SetupAnimationCanvas {
    COMPONENT(HeartAnimation, Qavi::Tools::SetupAnimationCanvas);

    void PlayIdle();
    void PlayBroken();

    std::string strIdle;
    std::string strBroken;
};
