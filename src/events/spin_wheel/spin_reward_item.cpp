/*
 * Fills one wheel slot with either a single reward's icon and amount or the jackpot picture, then
 * plays a short scale bounce. Both setters switch all three parts on or off, so a slot can change
 * kind between spins.
 */
#include "events/spin_wheel/spin_reward_item.h"

#include "content/bundles/resource_manager.h"
#include "data/rules/game_utils.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(SpinRewardItem, txtRewards, imgIcon, jackPot);

void SpinRewardItem::SetData(const GameRewardItem& item) {
    txtRewards->SetActive(true);
    imgIcon->SetActive(true);
    jackPot->SetActive(false);
    // The item is captured by value because the atlas may arrive after the caller's reference is
    // gone.
    ResourceManager::LoadCommonAtlas(Bind([this, item](Atlas atlas) {
        imgIcon->sprite = atlas.GetSprite(GameUtils::GetGameRewardItemSpriteName(item));
        imgIcon->SetAlpha(0);
        Tween::Fade(imgIcon, 1, 1).SetTarget(this);
    }));
    Pop();
    // A heart's quantity is shown as a time, other types as a prefix and a number.
    txtRewards->SetText(item.type == REWARD_TYPE::HEART
                            ? GameUtils::GetTimeString(item.quantity)
                            : UIUtils::GetPrefixTextItem(item.type) + Strings::ToString(item.quantity));
}

void SpinRewardItem::SetDataJackPot(const std::vector<GameRewardItem>&) {
    jackPot->SetActive(true);
    txtRewards->SetActive(true);
    imgIcon->SetActive(false);
    txtRewards->SetText("");
    Pop();
}

void SpinRewardItem::Pop() {
    Tween::Sequence()
        .Append(Tween::Scale(node(), 1.1f, 0.2f))
        .Append(Tween::Scale(node(), 0.95f, 0.15f))
        .Append(Tween::Scale(node(), 1.05f, 0.15f))
        .Append(Tween::Scale(node(), 1, 0.15f))
        .SetTarget(this);
}
