#pragma once

#include "engine/engine.h"

// The panel inside the gem special offer that asks whether the offer is really to be missed.
class UIGemSpecialOfferMissout : public Component {
    COMPONENT(UIGemSpecialOfferMissout, Component);

    void Init(Action yes, Action no);
    void OnClickBtnYes();
    void OnClickBtnNo();

    Ref<Button> btnYes, btnNo;
    Action noCallBack;
    Action yesCallBack;

protected:
    void Start() override;
};
