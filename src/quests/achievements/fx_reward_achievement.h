#pragma once

#include "engine/engine.h"

// A small effect that rises and then removes itself; it starts as soon as it is shown.
class FxRewardAchievement : public Component {
    COMPONENT(FxRewardAchievement, Component);

    void OnPlayEffect();

protected:
    void Start() override { OnPlayEffect(); }
    void OnDestroy() override { motion.Kill(); }

private:
    static constexpr float kRise = 100;
    static constexpr float kSeconds = 1;

    Tween motion;
};
