/*
 * The order is read as the component is enabled, so a window opened later does not move these
 * emitters.
 */
#include "ui/effects/ui_particle_auto_setup_layer.h"

#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(UIParticleAutoSetupLayer);

void UIParticleAutoSetupLayer::OnEnable() {
    for (const Ref<Particles>& emitter : node().GetComponentsInChildren<Particles>(true)) {
        emitter->SetSorting(PopupManager::UI_LAYER, PopupManager::popupOrderInLayer);
    }
}
