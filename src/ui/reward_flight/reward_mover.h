#pragma once

#include "engine/engine.h"

struct GameRewardItem;

// Carries a reward from one node to another, either of which may move, and then destroys itself.
class RewardMover : public Component {
    COMPONENT(RewardMover, Component);

    // Without an item it keeps the template's icon and number.
    void DoMove(Ref<Node> from, Ref<Node> to, float seconds, const GameRewardItem* item, Action onFinish);

    Ref<Image> imgReward;
    Ref<Text> txtNumber;
    Ref<Node> objFx;
    // How much of `lerpOffset` is added to the straight line at each moment.
    Curve lerpCurve;
    Vec2 lerpOffset;
    Vec2 offsetMove;
    float lerpTime = 3;

protected:
    void Update() override;

private:
    Ref<Node> startPos;
    Ref<Node> target;
    float timer = 0;
    bool run = false;
};
