/*
 * Subscribes to the key events of the Animator on its own node and shows or hides the smoke by
 * event name; without an Animator it does nothing.
 */
#include "ui/widgets/animation_event_utils.h"

COMPONENT_FIELDS(AnimationEventUtils, smoke);

void AnimationEventUtils::Awake() {
    const Ref<Animator> animator = GetComponent<Animator>();
    if (!animator) return;
    animator->keyEvent.Add(this, [this](const std::string& event) {
        if (event == "ActiveSmoke") ActiveSmoke();
        if (event == "HideSmoke") HideSmoke();
    });
}
