/*
 * Shows one gift box of the streak bar and, on a tap, asks the controller to open the reward
 * bubble beside it.
 */
#include "events/happiness/reward_box_happiness.h"

#include "events/happiness/happiness_controller.h"
#include "ui/audio/audio_manager.h"
#include "ui/i18n/i18n_extension.h"

namespace {

const Vec2 kBubbleOffset{-1.7f, 1};

}  // namespace

COMPONENT_FIELDS(RewardBoxHappiness, btnGift, txtDay, objAnim);

void RewardBoxHappiness::OnEnable() {
    Base::OnEnable();
    // Enabling can happen many times, so the old handler goes first; otherwise one tap would open
    // the bubble repeatedly.
    btnGift->onClick.RemoveAll(this);
    btnGift->onClick.Add(this, [this] { OnClickBtnGift(); });
}

void RewardBoxHappiness::SetData(Ref<HappinessController> window, int index, int day) {
    controller = window;
    indexReward = index;
    I18nExtension::SetTextI18n(txtDay, "Happiness/day_streak2", {{"DAY", day}});
}

// Turns off the image, animation and button, but leaves the node itself active.
void RewardBoxHappiness::SetUIOff() {
    if (const Ref<Image> image = GetComponent<Image>()) image->SetEnabled(false);
    objAnim->SetActive(false);
    btnGift->SetActive(false);
}

void RewardBoxHappiness::OnClickBtnGift() {
    if (controller) controller->ShowRewarBox(node().Position() + kBubbleOffset, indexReward);
    AudioManager::Instance()->PlaySoundBtn();
}
