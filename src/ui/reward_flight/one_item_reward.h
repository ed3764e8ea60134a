#pragma once

#include "data/rewards/game_rewards.h"

// A single reward that flies to a point on its own. Each lives for one flight.
class OneItemReward : public Component {
    COMPONENT(OneItemReward, Component);

    // Pops and flies to `endPoint`; with `isAddReward` the item is granted at once, and shown as it lands. The top bar
    // takes no taps meanwhile.
    void SetupToFly(const GameRewardItem& item, Ref<Node> endPoint, Action onShow, Action onHide, bool isAddReward,
                    bool activeText, bool canTouchOutSide, float timeDuration, bool selfDestroyOnFinish);
    // To the top bar's coins; calls back once it has shrunk away.
    void FlyGameWin(Action onComplete);
    // These two call back as the item lands. The first flies to the top bar's gems.
    void FlyAchievement(Action onFinish);
    void FlyToPos(Vec2 position, Action onFinish);
    void SetAlphaBlur(float alpha);

    Ref<Image> imgBlur;
    Ref<Button> btnBlur;
    Ref<Image> iconReward;
    Ref<Text> txtNumber;
    Ref<Node> objMove;
    Ref<Node> objRotate;

protected:
    void OnDestroy() override;

private:
    void SetupLayer();
    void BlockTopBar(bool block);
    void Land(Tween move, Action onLanded, Action onGone);
    void FlyAndVanish(Vec2 position, float seconds, Action onLanded);
    void FlyStraight(Vec2 position, float seconds, Action onLanded, Action onGone);
    void ShowCredit();
    void Finish(const Action& onHide, bool destroy);

    Tween mySequence;
    bool countersBehind = false;
    bool blocksTopBar = false;
    bool finished = false;
};
