#pragma once

#include "data/rewards/reward_type.h"
#include "engine/engine.h"

// One kind of reward and its amount.
struct GameRewardItem {
    REWARD_TYPE type = REWARD_TYPE::COIN;
    int quantity = 0;
    std::string icon;
    int weight = 0;
    int resId = 0;  // For coins, -1 is the newest restaurant and -2 the one being played.
    int key = 0;    // Keys and stars that are shown beside the reward.
    int star = 0;
    FIELDS(type, quantity, icon, weight, resId, key, star);

    bool IsHeart() const;
    bool IsGem() const { return type == REWARD_TYPE::GEM; }
    bool IsCoin() const { return type == REWARD_TYPE::COIN && quantity >= 1; }
    bool IsBoost() const;
    GameRewardItem Clone() const { return *this; }
    // "250", "x2", or a length of time for the unlimited kinds.
    std::string GetQuantityText() const;
};

// The form in which tables, the server and the features hand rewards around.
struct GameRewards {
    std::vector<GameRewardItem> config;
    FIELDS(config);

    bool HasReward() const { return !config.empty(); }
    bool HasGem() const;
    bool HasCoin() const;
    bool HasHeart() const;
    bool HasBoost() const;
    static bool IsBoost(REWARD_TYPE type);

    // Adds to the first item of the same type, or appends.
    static std::vector<GameRewardItem>& AdToListReward(std::vector<GameRewardItem>& list, const GameRewardItem& item);
    // Merges the second list into the first. The second keeps only the items that had to be appended.
    static std::vector<GameRewardItem>& TotalGameReward(std::vector<GameRewardItem>& list1,
                                                        std::vector<GameRewardItem>& list2);
};
