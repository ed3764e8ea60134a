/*
 * Schedules a repeating call with a random start and period; each run resets the shine, then grows
 * and spins it if the icon is active, and shrinks it half a second later.
 */
#include "level/effects/gp_boost_icon_effect.h"

#include "ui/facade/ui_utils.h"

namespace Gameplay {

COMPONENT_FIELDS(GpBoostIconEffect, whiteRotateImg);

void GpBoostIconEffect::Awake() {
    const float delay = Random::Range(0.f, 3.f);
    InvokeRepeating("StartEffect", delay, Random::Range(13.f, 17.f), [this] { StartEffect(); });
}

void GpBoostIconEffect::StartEffect() {
    ResetAll();
    if (!IsActiveInTree()) return;
    const Ref<Node> shine = whiteRotateImg->node();
    Tween::Scale(shine, 1, 0.3f);
    // A thousand loops of 0.2 s make 200 s, far longer than the shine shows, so the spin is ended
    // by the kill after shrinking.
    Tween::RotateBy(shine, 180, 0.2f).SetLoops(1000);
    UIUtils::DelayCall(0.5f, [shine] {
        Tween::Scale(shine, 0, 0.3f).OnComplete([shine] { Tween::KillTarget(shine); });
    }).SetTarget(shine);
}

void GpBoostIconEffect::ResetAll() {
    if (!whiteRotateImg) return;
    Tween::KillTarget(whiteRotateImg);
    whiteRotateImg->node().SetLocalScale(0);
    whiteRotateImg->node().SetLocalRotation(0);
}

}  // namespace Gameplay
