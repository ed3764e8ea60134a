/*
 * Listens to the key events of its node's animator and passes "finish" on to the stored callback.
 */
#include "ui/reward_boxes/gift_box_event_animation.h"

COMPONENT_FIELDS(GiftBoxEventAnimation);

void GiftBoxEventAnimation::Awake() {
    GetComponent<Animator>()->keyEvent.Add(this, [this](const std::string& name) {
        if (name == "finish") OnGiftBoxAnimationFinish();
    });
}
