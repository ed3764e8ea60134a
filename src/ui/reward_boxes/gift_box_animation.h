#pragma once

#include "ui/reward_boxes/gift_box_event_animation.h"

// The jumping box of UIGiftBox, with the flare behind it.
class GiftBoxAnimation : public GiftBoxEventAnimation {
    COMPONENT(GiftBoxAnimation, GiftBoxEventAnimation);

    void SetOnAnimationFinish(Action callback) { SetFinshAnimationCallBack(callback); }
    void OnAnimationFinished() const { OnGiftBoxAnimationFinish(); }
    void HideBox();

    Ref<Image> imgBox;
    Ref<Image> imgFlare;
};
