#pragma once

#include "ui/reward_boxes/flying_box.h"

class GiftBoxRewardAnimation;

// The reward popup's ordinary box: it flies in, throws off its lid, and stays open until the claim.
class GiftBoxReward : public FlyingBox {
    COMPONENT(GiftBoxReward, FlyingBox);

    virtual void StartOpenBox(const Qavi::Tools::Routes& routes, Action onShowReward, Action onOpened,
                              float speedModifier, GiftBoxType look);
    virtual void ReplayScale();
    // The same empty callback every time.
    virtual Action EndScaleAnimation();
    virtual void Close();

    Ref<GiftBoxRewardAnimation> giftBoxAnimation;
    Ref<Node> objStarEffect;
    GiftBoxType giftBoxType = GiftBoxType::Type1;

private:
    void OpenGiftBox();
};
