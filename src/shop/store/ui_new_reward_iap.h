#pragma once

#include "ui/popups/ui_pop_windows.h"

// Tells that the shop's packs change soon, and leads to the shop. The map's chain goes on when the shop closes.
class UINewRewardIAP : public UIPopWindows {
    COMPONENT(UINewRewardIAP, UIPopWindows);

    float FadeBlur() const override { return 0.7f; }
    void OnClickBtnShop();

    Ref<Button> btnShop;

protected:
    void Awake() override;
};
