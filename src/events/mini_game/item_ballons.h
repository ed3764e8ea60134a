#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"

class MiniGameController;

// One balloon of the grand opening. It rises until it leaves the screen, and a tap pops it to show its reward.
class ItemBallons : public Component {
    COMPONENT(ItemBallons, Component);

    // Draws the reward of a balloon just popped, and counts it. The booster kind needs the game's row.
    static GameRewardItem DrawReward(int nextRestId, int rewardCoin, int rewardGem, int rewardHeart, int numballGem,
                                     int numballHeart, int numballBoost);
    // Before a game starts.
    static void ResetCounters(REWARD_TYPE boosterKind);

    void OnTapItem();
    // Pops it as a tap would, for the tutorial.
    void Pop();

    Ref<MiniGameController> minigameControll;
    Ref<Node> ballonsObj, rewardObj, effectball;
    Ref<Image> imgIconCoin;
    Ref<Text> txtNumReward;
    std::vector<Ref<Node>> particleBall;
    bool isBallCenter = false;
    float randomTimeBall = 0;
    int numReward = 0;
    GameRewardItem rewardItem;
    bool destroyDone = false;

    // Over the whole game, reset when one starts.
    static inline int numBallCoinDone = 0, numBallHeartDone = 0, numBallBoostDone = 0, numBallGemDone = 0;
    static inline REWARD_TYPE curentRewradType = REWARD_TYPE::COIN;
    static inline REWARD_TYPE rewardBoostType = REWARD_TYPE::COIN;
    static inline const engine::FreshStart::Keep atLaunch{numBallCoinDone, curentRewradType, rewardBoostType};
    // The highest point of a rise, in its parent.
    static constexpr float kTopY = 400;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowReward();
    void Burst();
    void DestroyOnce();

    Tween rise_;
};
