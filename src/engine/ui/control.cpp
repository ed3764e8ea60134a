/*
 * Keeps a control's grey look in step with its interactable flag and enabled state, with `greyed_`
 * remembering which graphics were changed.
 */
#include "engine/ui/control.h"

#include "engine/render/canvas_group.h"
#include "engine/render/graphic.h"

namespace engine {

COMPONENT_FIELDS(Control, interactable, greyWhenLocked);

void Control::SetInteractable(bool value) {
    interactable = value;
    SetGrey(!interactable && IsActiveAndEnabled());
}

bool Control::RespondsToInput() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(node());
}

void Control::OnEnable() {
    SetGrey(!interactable);
}

void Control::OnDisable() {
    SetGrey(false);
}

void Control::SetGrey(bool grey) {
    // Restoring comes first, so a repeated call starts afresh. Graphics that had another material
    // are never recorded, and so keep it.
    for (Graphic* graphic : std::exchange(greyed_, {})) {
        if (graphic) graphic->material = Material::Normal;
    }
    if (!grey || !greyWhenLocked) return;
    for (const Ref<Graphic>& graphic : node().GetComponentsInChildren<Graphic>(true)) {
        if (graphic->material != Material::Normal) continue;
        graphic->material = Material::Grey;
        greyed_.push_back(graphic);
    }
}

}  // namespace engine
