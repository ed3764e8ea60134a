#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"

class RewardItem;

// One reward tier of a board's reward list: its ranks, its cup and what it gives.
class RewardEventItem : public Component {
    COMPONENT(RewardEventItem, Component);

    // A reward text (a JSON array of reward items) as a list; empty for a text that is none or not such an array.
    static std::vector<GameRewardItem> ParseListReward(const std::string& json);
    // "1", "4 - 10", or an open end as an infinity sign.
    static std::string RankText(int rankFrom, int rankTo);

    void InitUiData(int index);

    Ref<Text> txtRank, txtAllBoost, txtGemAll, txtInfinityAll;
    std::vector<Ref<RewardItem>> rewardItem;
    Ref<Node> objCup, objAllBoost, objHeartInfinity;
    Ref<Image> imgCup, imgGemAll, imgNo1, bgPanel;
    std::string sprNormal, sprMe;
    Ref<Node> bgRankRect;

    int indexItem = 0;
};
