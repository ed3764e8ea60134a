/*
 * Waits for the box's finish callback, then switches the particles on and the box's images off.
 */
#include "ui/reward_boxes/ui_gift_box.h"

#include "ui/reward_boxes/gift_box_animation.h"

COMPONENT_FIELDS(UIGiftBox, particleObj);

void UIGiftBox::Awake() {
    const Ref<GiftBoxAnimation> box = GetComponentInChildren<GiftBoxAnimation>(true);
    box->SetOnAnimationFinish([particles = particleObj, box] {
        particles->SetActive(true);
        box->HideBox();
        Log::Error("[UIGiftBox] OnAnimationFinish");
    });
}
