/*
 * Each frame checks the real time since enabling, starting the pulse after 3 seconds and the hand
 * after 5; disabling undoes both.
 */
#include "level/tutorial/tutorial_bubble_arrow_effect.h"

namespace Gameplay {
namespace {

constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.5f;

}  // namespace

COMPONENT_FIELDS(TutorialBubbleArrowEffect, spineHandGo);

void TutorialBubbleArrowEffect::Update() {
    const double waited = Clock::RealTime() - timeStartEnable;
    if (!startedEffect && waited > START_EFFECT_TIME) StartEffect();
    if (!startedEffect_Hand && waited > START_EFFECT_HAND_TIME) StartEffect_Hand();
}

void TutorialBubbleArrowEffect::StartEffect() {
    // Keeps Update from stacking another tween each frame on an already enlarged scale.
    startedEffect = true;
    Tween::Scale(node(), node().LocalScale() * kPulseScale, kPulseSeconds).SetPingPong(-1);
}

void TutorialBubbleArrowEffect::StartEffect_Hand() {
    startedEffect_Hand = true;
    spineHandGo->SetActive(true);
}

void TutorialBubbleArrowEffect::EndEffectAndReset() {
    startedEffect = startedEffect_Hand = false;
    // Killed before the scale is reset, or the repeating tween could overwrite it.
    Tween::KillTarget(node());
    node().SetLocalScale(1);
    if (spineHandGo) spineHandGo->SetActive(false);
}

}  // namespace Gameplay
