#pragma once

#include "engine/engine.h"
#include "level/continuations/need_more_popup_controller.h"

// Sells more customers when the last one has gone.
class NMCPopupController : public NeedMorePopupController {
    COMPONENT(NMCPopupController, NeedMorePopupController);

    void Setups() override;
    void ShowFocusAnim() override;
    bool CheckShowTutorialEndOfBooter() override;
    void TrackBuyBoostEvent() override;

protected:
    Ref<Node> FlightTarget() const override;
};
