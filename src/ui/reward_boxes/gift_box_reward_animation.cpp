/*
 * Picks the clip that fits the box's look and answers the events that the clips raise.
 */
#include "ui/reward_boxes/gift_box_reward_animation.h"

#include "ui/reward_boxes/gift_box_reward.h"

COMPONENT_FIELDS(GiftBoxRewardAnimation, myParent, strIdle, strScale, strOpen, strOpenCompleted, strHide, strIdle2,
                 strScale2, strOpen2, strOpenCompleted2, strHide2, eventScaleEnd, eventShowReward, eventOpenEnd);

void GiftBoxRewardAnimation::Play(GiftBoxType look, const std::string& type1Name, const std::string& type2Name,
                                  bool loop) {
    // A missing Type2 name does not fall back to Type1: no new clip is started.
    const std::string& name = look == GiftBoxType::Type2 ? type2Name : type1Name;
    if (!name.empty()) SetAnimation(name, loop);
}

void GiftBoxRewardAnimation::Event(TrackEntry&, const std::string& name) {
    if (name == eventScaleEnd) {
        endScaleEventAction();
    } else if (name == eventShowReward) {
        showRewardAction();
    } else if (name == eventOpenEnd) {
        // The callback runs first; then the open box's loop starts, in the look that the parent
        // holds at that moment.
        endOpenEventAction();
        PlayOpenCompletedAnim(myParent->giftBoxType);
    }
}
