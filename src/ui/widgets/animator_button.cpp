/*
 * Each enabling of the component sets the animator enabled, whatever turned it off before.
 */
#include "ui/widgets/animator_button.h"

COMPONENT_FIELDS(AnimatorButton, animComponent);

void AnimatorButton::OnEnable() {
    animComponent->SetEnabled(true);
}
