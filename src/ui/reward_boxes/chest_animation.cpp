/*
 * Plays the chest's clips and turns the events keyed in them into the callbacks that the play
 * methods and setters have stored.
 */
#include "ui/reward_boxes/chest_animation.h"

COMPONENT_FIELDS(ChestAnimation, strNormalSkin, strSpecialSkin, strIdle, strIdleJump, strOpen, strScale,
                 strEndScaleEvent, strEndJumpEvent, strShowRewardEvent);

void ChestAnimation::PlayIdleJump(Action onEndJump) {
    // An empty callback leaves an earlier one in place.
    if (Play(strIdleJump, false) && onEndJump) onEndJumpAction = onEndJump;
}

void ChestAnimation::PlayOpen(Action onEndScale) {
    if (Play(strScale, false) && onEndScale) onEndScaleAction = onEndScale;
}

bool ChestAnimation::Play(const std::string& clip, bool loop, float timeScale) {
    if (clip.empty()) return false;
    SetTimeScale(timeScale);
    SetAnimation(clip, loop);
    return true;
}

void ChestAnimation::Event(TrackEntry&, const std::string& name) {
    if (name == strShowRewardEvent) {
        onShowRewardAction();
    } else if (name == strEndScaleEvent) {
        // The callback is moved out before it runs, so it can store a new one without that being
        // wiped afterwards.
        std::exchange(onEndScaleAction, {})();
    } else if (name == strEndJumpEvent) {
        std::exchange(onEndJumpAction, {})();
    }
}
