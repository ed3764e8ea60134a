/*
 * Plays the gift box's clips in either of two looks and reports moments inside them to its owner.
 * The public play methods come down to the private Play, which picks one of two clip names by the
 * look. Events come back through Event, which runs the matching callback, so the owner sets its
 * callbacks before it starts a clip.
 */
#pragma once

#include "foundation/skeletons/setup_animation_canvas.h"
#include "ui/reward_boxes/box_types.h"

class GiftBoxReward;

// Drives the gift box's skeleton, which has one set of animations for each look. One that the template does not name
// is not played.
class GiftBoxRewardAnimation : public Qavi::Tools::SetupAnimationCanvas {
    COMPONENT(GiftBoxRewardAnimation, Qavi::Tools::SetupAnimationCanvas);

    // These callbacks stay stored after they run, so an event that comes twice runs its callback
    // twice.
    virtual void SetEndScaleEvent(Action action) { endScaleEventAction = action; }
    virtual void SetShowRewardAction(Action action) { showRewardAction = action; }
    virtual void SetEndOpenEvent(Action action) { endOpenEventAction = action; }

    // The idle and open-completed clips loop; the scale, open and hide clips run once.
    void PlayIdleAnim(GiftBoxType look) { Play(look, strIdle, strIdle2, true); }
    void PlayScaleAnim(GiftBoxType look) { Play(look, strScale, strScale2, false); }
    void PlayOpenAnim(GiftBoxType look) { Play(look, strOpen, strOpen2, false); }
    void PlayOpenCompletedAnim(GiftBoxType look) { Play(look, strOpenCompleted, strOpenCompleted2, true); }
    void PlayHideAnim(GiftBoxType look) { Play(look, strHide, strHide2, false); }
    // The numbered methods fix the look for their own clip only: after PlayOpenAnim2, the loop
    // that follows the opening still takes its look from myParent.
    void PlayIdleAnim1() { PlayIdleAnim(GiftBoxType::Type1); }
    void PlayIdleAnim2() { PlayIdleAnim(GiftBoxType::Type2); }
    void PlayScaleAnim1() { PlayScaleAnim(GiftBoxType::Type1); }
    void PlayScaleAnim2() { PlayScaleAnim(GiftBoxType::Type2); }
    void PlayOpenAnim1() { PlayOpenAnim(GiftBoxType::Type1); }
    void PlayOpenAnim2() { PlayOpenAnim(GiftBoxType::Type2); }
    void PlayOpenCompletedAnim1() { PlayOpenCompletedAnim(GiftBoxType::Type1); }
    void PlayOpenCompletedAnim2() { PlayOpenCompletedAnim(GiftBoxType::Type2); }
    void PlayHideAnim1() { PlayHideAnim(GiftBoxType::Type1); }
    void PlayHideAnim2() { PlayHideAnim(GiftBoxType::Type2); }

    // Read when eventOpenEnd arrives, so a template that names that event needs it set.
    Ref<GiftBoxReward> myParent;
    std::string strIdle, strScale, strOpen, strOpenCompleted, strHide;
    std::string strIdle2, strScale2, strOpen2, strOpenCompleted2, strHide2;
    std::string eventScaleEnd, eventShowReward, eventOpenEnd;

protected:
    void Event(TrackEntry& entry, const std::string& name) override;
    void OnDestroy() override { endScaleEventAction = showRewardAction = endOpenEventAction = {}; }

private:
    void Play(GiftBoxType look, const std::string& type1Name, const std::string& type2Name, bool loop);

    Action endScaleEventAction, showRewardAction, endOpenEventAction;
};
