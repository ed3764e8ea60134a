/*
 * Sorts the particle layers above a given order, and plays or ends the look of a full card. The
 * caller holds the pop tween, so PlayFull and HideFull must be given the same one for the second
 * to stop the first.
 */
#include "upgrades/screen/upgrade_effect_controller.h"

COMPONENT_FIELDS(UpgradeEffectController, Optional(particleSystemRenderers));

void UpgradeEffectController::Init(int sortingOrder) {
    for (size_t i = 0; i < particleSystemRenderers.size(); ++i) {
        particleSystemRenderers[i]->SetSorting(kSortingLayer, sortingOrder + static_cast<int>(i) + 1);
    }
}

void UpgradeEffectController::PlayFull(const Ref<UpgradeEffectController>& effect, int sortingOrder,
                                       const Ref<Image>& picture, Tween& pop, Ref<Object> owner) {
    if (effect) {
        effect->Init(sortingOrder);
        effect->SetActive(true);
    }
    pop.Kill();
    pop = Tween::Sequence()
              .Append(Tween::Scale(picture->node(), 1.1f, 0.3f).SetEase(Ease::OutBack))
              .Append(Tween::Scale(picture->node(), 1, 0.3f))
              .SetRealTime()
              .SetTarget(owner);
}

void UpgradeEffectController::HideFull(const Ref<UpgradeEffectController>& effect, const Ref<Image>& picture,
                                       Tween& pop) {
    if (effect) effect->SetActive(false);
    // A tween killed midway leaves the picture at whatever size it had reached, so the scale is
    // then set back to 1.
    pop.Kill();
    picture->node().SetLocalScale(1);
}
