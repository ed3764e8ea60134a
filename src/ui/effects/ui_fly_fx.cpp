/*
 * Sends the icon along an arc through the EffectManager and pops the target when it lands.
 */
#include "ui/effects/ui_fly_fx.h"

#include "ui/effects/effect_manager.h"

COMPONENT_FIELDS(UIFlyFx, Optional(imgIcon));

void UIFlyFx::Fly(Vec2 worldTarget, Ref<Node> target, Action onFinish) {
    constexpr float kRadius = 8;
    constexpr float kSeconds = 0.8f;
    EffectManager::Instance()->FollowArc(node(), node().Position(), worldTarget, kRadius, kSeconds, [=] {
        if (!target) return onFinish();
        target->SetActive(true);
        // `onFinish` runs at the peak of the swell, 0.1 seconds after landing, while the target
        // has yet to shrink back.
        Tween::Scale(target, 1.15f, 0.1f).OnComplete([=] {
            Tween::Scale(target, 0.9f, 0.2f).OnComplete([=] { Tween::Scale(target, 1, 0.1f); });
            onFinish();
        });
    });
}
