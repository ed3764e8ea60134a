#pragma once

#include "ui/reward_boxes/flying_box.h"

class GiftBoxEventAnimation;

// The reward popup's box for a rank in an event: it jumps under a banner of congratulation, and then stands open.
class GiftBoxEventReward : public FlyingBox {
    COMPONENT(GiftBoxEventReward, FlyingBox);

    virtual void StartOpenBox(const Qavi::Tools::Routes& routes, Action onShowReward, float speedModifier);
    void Setup(BoxTypeEvent look);
    // The rewards are leaving for the top bar.
    void OnPlayAnimationStart();

    Ref<GiftBoxEventAnimation> giftBoxEventAnimation;
    Ref<Image> imgBox;
    Ref<Node> bigBox;
    Ref<Node> imgFlare;
    Ref<Node> particleRoot;
    Ref<Text> txtTapAnyWhere;
    Ref<Image> imgCongratulationText;
    Ref<Animator> dotweenAnimationCongrats;
    // Every emitter below the box, which must draw over the popup's backdrop.
    std::vector<Ref<Particles>> particleRenderers;

protected:
    void Awake() override;

private:
    void PlayAnimIdleVsJump();
    void PlayAnimIdleVsJumpFinished();
};
