/*
 * Hides the box and its flare together, leaving the node itself active.
 */
#include "ui/reward_boxes/gift_box_animation.h"

COMPONENT_FIELDS(GiftBoxAnimation, imgBox, imgFlare);

void GiftBoxAnimation::HideBox() {
    imgBox->SetActive(false);
    imgFlare->SetActive(false);
}
