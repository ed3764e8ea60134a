/*
 * Pops the middle panel in at once, fades the optional canvas group from 0.2 to full, and reveals
 * three more parts half a second apart, each time the component is enabled.
 */
#include "level/results/effect_game_lose_event.h"

#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(EffectGameLoseEvent, objPanelMid, objCongrat, btnGreat, btnRetry, Optional(canvasGroup));

namespace {

constexpr float kPopGap = 0.5f;

void Pop(Ref<Node> node) {
    node->SetActive(true);
    node->SetLocalScale(0.5f);
    Tween::Sequence()
        .Append(Tween::Scale(node, 1.1f, 0.2f))
        .Append(Tween::Scale(node, 0.95f, 0.1f))
        .Append(Tween::Scale(node, 1.05f, 0.1f))
        .Append(Tween::Scale(node, 1, 0.1f))
        .SetTarget(node);
}

}  // namespace

void EffectGameLoseEvent::OnEnable() {
    Pop(objPanelMid);
    if (canvasGroup) {
        canvasGroup->alpha = 0.2f;
        Tween::FadeGroup(canvasGroup, 1, 0.4f).SetRealTime();
    }
    float delay = 0;
    for (const Ref<Node>& part : {objCongrat, btnGreat, btnRetry}) {
        part->SetActive(false);
        // The delay grows before it is used, so the parts appear after 0.5, 1 and 1.5 seconds.
        UIUtils::DelayCall(delay += kPopGap, [part] { Pop(part); }).SetTarget(part);
    }
}
