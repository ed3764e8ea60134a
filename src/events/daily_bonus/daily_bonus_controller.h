#pragma once

#include "engine/engine.h"

// The daily-bonus window.
class DailyBonusController : public Component {
    COMPONENT(DailyBonusController, Component);

    void OnClickBtnClaim();
    void OnClickBtnBuyIAP1();
    void HideCircleTut();

    static Ref<DailyBonusController> Instance();
};
