#pragma once

#include "engine/engine.h"

namespace Gameplay {

// Draws the eye to a sign that has been waiting for a tap: first it pulses, and then a hand points at it.
class TutorialBubbleArrowEffect : public Component {
    COMPONENT(TutorialBubbleArrowEffect, Component);

    // Real seconds after it was shown.
    static constexpr float START_EFFECT_TIME = 3;
    static constexpr float START_EFFECT_HAND_TIME = 5;

    void StartEffect();
    void StartEffect_Hand();
    void EndEffectAndReset();

    Ref<Node> spineHandGo;

protected:
    void OnEnable() override { timeStartEnable = Clock::RealTime(); }
    void Update() override;
    void OnDisable() override { EndEffectAndReset(); }

private:
    double timeStartEnable = 0;
    bool startedEffect = false;
    bool startedEffect_Hand = false;
};

}  // namespace Gameplay
