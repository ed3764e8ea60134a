/*
 * Takes the ordinary box from its flight to its opening: the start of the flight plays the idle
 * clip, the arrival calls OpenGiftBox, and the events of the open clip run the callbacks handed
 * over in StartOpenBox.
 */
#include "ui/reward_boxes/gift_box_reward.h"

#include "ui/reward_boxes/gift_box_reward_animation.h"
#include "ui/reward_flight/route_fly.h"

COMPONENT_FIELDS(GiftBoxReward, giftBoxAnimation, objStarEffect);

void GiftBoxReward::StartOpenBox(const Qavi::Tools::Routes& routes, Action onShowReward, Action onOpened,
                                 float speedModifier, GiftBoxType look) {
    // Kept for the later clips: opening and closing use it, and the animation reads it when an
    // opening ends.
    giftBoxType = look;
    onShowRewardAction = onShowReward;
    onAnimationOpenCompletedAction = onOpened;
    Appear();
    objStarEffect->SetActive(false);
    giftBoxAnimation->SetShowRewardAction(onShowReward);
    giftBoxAnimation->SetEndOpenEvent(onOpened);
    Fly(routes, speedModifier, Bind([this] { giftBoxAnimation->PlayIdleAnim(giftBoxType); }),
        Bind(&GiftBoxReward::OpenGiftBox));
}

void GiftBoxReward::OpenGiftBox() {
    objStarEffect->SetActive(true);
    giftBoxAnimation->PlayOpenAnim(giftBoxType);
}

void GiftBoxReward::ReplayScale() {
    if (!myRouteFly) myRouteFly = GetComponent<Qavi::Tools::RouteFly>();
    myRouteFly->InitGameObject();
}

Action GiftBoxReward::EndScaleAnimation() {
    static const Action nothing = [] {};
    return nothing;
}

void GiftBoxReward::Close() {
    // Only starts the hide clip; the node is not switched off here.
    giftBoxAnimation->PlayHideAnim(giftBoxType);
}
