#pragma once

#include "engine/engine.h"

// Bounces the two words of "time's up" in from the sides, and fades them out.
class UITimeUpFx : public Component {
    COMPONENT(UITimeUpFx, Component);

    void PlayAnimText(Action onFinish = {});

    Ref<Graphic> imgTimeText, imgUpText;
    // Anchored x.
    float timeTextPosStart = -1000, timeTextPosEnd = -120;
    float upTextPosStart = 1000, upTextPosEnd = 120;
};
