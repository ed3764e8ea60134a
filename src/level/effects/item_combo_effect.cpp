/*
 * Places a combo at a fixed height, plays the animation for its size, and runs a timed routine
 * that shows the coins for 0.8 s after a 0.7 s wait.
 */
#include "level/effects/item_combo_effect.h"

#include "kitchen/config/configs_manager.h"

COMPONENT_FIELDS(ItemComboEffect, objSpine, txtRewardNumber, iconCoin);

namespace {

constexpr float kWorldY = 2.2f;
constexpr int kSmallestCombo = 3;
constexpr int kFallbackCoins = 5;

}  // namespace

void ItemComboEffect::Init(Vec2 position, int comboIndex) {
    index = comboIndex;
    Open();
    node().SetPosition({position.x, kWorldY});
    // Init may come again while an earlier routine waits; left running, that one would hide the
    // new reward too early.
    StopAllRoutines();
    StartRoutine(SetTextReward());
    PlayAnim();

    // A newer combo over the same bubble replaces the older one.
    for (const Ref<Node>& other : node().Parent()->Children()) {
        if (other.Get() != &node() && other->LocalPosition().x == node().LocalPosition().x) other->SetActive(false);
    }
}

void ItemComboEffect::PlayAnim() {
    // Index 1 plays "4-combo"; an index out of range plays nothing, though its reward still shows.
    if (index >= 0 && index < kKinds) objSpine->Play(Format("{}-combo", kSmallestCombo + index));
}

Routine ItemComboEffect::SetTextReward() {
    ShowReward(false);
    co_await WaitSeconds(0.7f);
    txtRewardNumber->SetText(Format("+{}", ExtraCoins()));
    ShowReward(true);
    co_await WaitSeconds(0.8f);
    ShowReward(false);
}

void ItemComboEffect::ShowReward(bool show) {
    txtRewardNumber->SetActive(show);
    iconCoin->SetActive(show);
}

int ItemComboEffect::ExtraCoins() const {
    const std::vector<int>& totals = Gameplay::ConfigsManager::Instance()->Main()._RewardCombos;
    if (index < 0 || index >= kKinds) return kFallbackCoins;
    // The configured totals are cumulative, so a combo adds the difference: with totals 2, 5 and
    // 9, index 2 gives 4.
    return totals.at(index) - (index > 0 ? totals[index - 1] : 0);
}
