#pragma once

#include "engine/engine.h"

namespace EventCT {

// Hides an item of a help panel and pops it in after a while. Shown by anyone else before that, it does not pop.
class ItemScaleSimple : public Component {
    COMPONENT(ItemScaleSimple, Component);

    void RunFx(float timeDelayShow);

protected:
    void OnEnable() override { tween.Kill(); }

private:
    Tween tween;
};

}  // namespace EventCT
