#include "upgrades/screen/upgrade_effect_controller.h"

COMPONENT_FIELDS(UpgradeEffectController, Optional(particleSystemRenderers));

void UpgradeEffectController::Init(int sortingOrder) {
    for (size_t i = 0; i < particleSystemRenderers.size(); ++i) {
        particleSystemRenderers[i]->SetSorting(kSortingLayer, sortingOrder + static_cast<int>(i) + 1);
    }
}
