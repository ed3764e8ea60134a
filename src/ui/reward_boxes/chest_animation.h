#pragma once

#include "foundation/skeletons/setup_animation_canvas.h"
#include "ui/reward_boxes/box_types.h"

// Drives the chest's skeleton. A clip that the template does not name is not played.
class ChestAnimation : public Qavi::Tools::SetupAnimationCanvas {
    COMPONENT(ChestAnimation, Qavi::Tools::SetupAnimationCanvas);

    virtual void SetShowRewardAction(Action action) { onShowRewardAction = action; }
    // The end-of-scale and end-of-jump callbacks run once.
    virtual void SetEndScaleAction(Action action) { onEndScaleAction = action; }
    using Base::SetSkin;
    virtual void SetSkin(ChestType type) { SetSkin(type == ChestType::Special ? strSpecialSkin : strNormalSkin); }

    virtual void PlayScale() { Play(strScale, false, 0.8f); }
    virtual void PlayIdle() { Play(strIdle, true); }
    virtual void PlayIdleJump() { Play(strIdleJump, true); }
    virtual void PlayIdleJump(Action onEndJump);
    // Only the swell that comes before an opening.
    virtual void PlayOpen(Action onEndScale);
    virtual void PlayOpen() { Play(strOpen, false); }

    std::string strNormalSkin, strSpecialSkin;
    std::string strIdle, strIdleJump, strOpen, strScale;
    std::string strEndScaleEvent, strEndJumpEvent, strShowRewardEvent;

protected:
    void Event(TrackEntry& entry, const std::string& name) override;
    void OnDestroy() override { onEndScaleAction = onEndJumpAction = onShowRewardAction = {}; }

private:
    bool Play(const std::string& clip, bool loop, float timeScale = 1);

    Action onEndScaleAction, onEndJumpAction, onShowRewardAction;
};
