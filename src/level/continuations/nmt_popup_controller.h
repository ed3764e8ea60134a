/*
 * Declares the time variant of the need-more popup, which adds a label for the bonus seconds and
 * overrides the hooks that differ per booster.
 */
#pragma once

#include "engine/engine.h"
#include "level/continuations/need_more_popup_controller.h"

// Sells more time when the clock has run out.
class NMTPopupController : public NeedMorePopupController {
    COMPONENT(NMTPopupController, NeedMorePopupController);

    void Setups() override;
    void ShowFocusAnim() override;
    bool CheckShowTutorialEndOfBooter() override;
    void TrackBuyBoostEvent() override;

    Ref<Text> centerBonusText;

protected:
    Ref<Node> FlightTarget() const override;
};
