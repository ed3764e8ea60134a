#pragma once

#include "engine/engine.h"

struct GameRewards;

// The two reward slots of an achievement or daily task row: each shows its own item's icon and amount, and a slot
// without an item hides. Null shows none.
struct RewardSlots {
    std::vector<Ref<Node>> rewardList;
    std::vector<Ref<Text>> txtNumReward;
    std::vector<Ref<Image>> iconReward;

    void Show(const GameRewards* reward) const;
};
