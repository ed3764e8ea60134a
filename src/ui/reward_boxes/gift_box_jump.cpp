/*
 * Answers the two key events by switching an optional node on and off; without that node both do
 * nothing.
 */
#include "ui/reward_boxes/gift_box_jump.h"

COMPONENT_FIELDS(GiftBoxJump, Optional(smoke));

void GiftBoxJump::Awake() {
    GetComponent<Animator>()->keyEvent.Add(this, [this](const std::string& name) {
        if (name == "land") ActiveSmoke();
        if (name == "leap") HideSmoke();
    });
}

void GiftBoxJump::ActiveSmoke() {
    if (smoke) smoke->SetActive(true);
}

void GiftBoxJump::HideSmoke() {
    if (smoke) smoke->SetActive(false);
}
