/*
 * Fills a row's slots from the first items of a reward, switching each slot on or off as it goes.
 */
#include "quests/achievements/reward_slots.h"

#include "data/rewards/game_rewards.h"
#include "ui/facade/ui_utils.h"
#include "ui/reward_flight/reward_icon.h"

void RewardSlots::Show(const GameRewards* reward) const {
    const int items = reward ? Count(reward->config) : 0;
    // The three lists are read with the same index and must run parallel. One item and two slots
    // leave slot 1 hidden; a third item would not show.
    for (int slot = 0; slot < Count(rewardList); ++slot) {
        rewardList[slot]->SetActive(slot < items);
        if (slot >= items) continue;
        const GameRewardItem& item = reward->config[slot];
        txtNumReward[slot]->SetText(UIUtils::GetPrefixTextItem(item.type) + Strings::ToString(item.quantity));
        ShowRewardIcon(iconReward[slot], item.icon == "coin" ? NewestCoinSpriteName() : item.icon);
    }
}
