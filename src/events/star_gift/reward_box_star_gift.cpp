/*
 * Forwards a tap on one star gift box to its controller, with the box's index in the current
 * stage, and shows its claimed mark.
 */
#include "events/star_gift/reward_box_star_gift.h"

#include "events/star_gift/star_gift_box_controller.h"
#include "ui/audio/audio_manager.h"

COMPONENT_FIELDS(RewardBoxStarGift, objChecked, btnGift);

void RewardBoxStarGift::Bind(Ref<StarGiftBoxController> controller, int index) {
    _controller = controller;
    _indexBox = index;
    // Bind runs again on each refresh, so the old handler is removed to keep one tap from firing
    // twice.
    btnGift->onClick.RemoveAll(this);
    btnGift->onClick.Add(this, &RewardBoxStarGift::OnClickBtnGift);
}

void RewardBoxStarGift::SetClaimed(bool claimed) {
    objChecked->SetActive(claimed);
}

void RewardBoxStarGift::OnClickBtnGift() {
    AudioManager::Instance()->PlaySoundBtn();
    if (_controller) _controller->ShowBubble(_indexBox);
}
