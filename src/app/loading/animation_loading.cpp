/*
 * Runs an endless fill of the icon, each finished tween starting the next until the component is
 * disabled or destroyed.
 */
#include "app/loading/animation_loading.h"

COMPONENT_FIELDS(AnimationLoading, iconLoading, timeLoad);

void AnimationLoading::OnEnable() {
    FillOnce();
}

void AnimationLoading::FillOnce() {
    iconLoading->SetFillAmount(0);
    // Keeps two tweens from driving one icon.
    _tween.Kill();
    _tween = Tween::Fill(iconLoading, 1, timeLoad).SetEase(Ease::Linear).SetRealTime().OnComplete(Bind([this] {
        FillOnce();
    }));
}

void AnimationLoading::OnDisable() {
    _tween.Kill();
}

void AnimationLoading::OnDestroy() {
    _tween.Kill();
}
