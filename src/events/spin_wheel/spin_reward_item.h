#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/render/text.h"

// One slot of the wheel: its reward, or the jackpot's look for a slot of several.
class SpinRewardItem : public Component {
    COMPONENT(SpinRewardItem, Component);

    void SetData(const GameRewardItem& item);
    void SetDataJackPot(const std::vector<GameRewardItem>& items);

    Ref<Text> txtRewards;
    Ref<Image> imgIcon;
    Ref<Node> jackPot;

private:
    void Pop();
};
