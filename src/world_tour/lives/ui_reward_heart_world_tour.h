#pragma once

#include "ui/popups/ui_pop_windows.h"

// The tour lives that an advert gave.
class UIRewardHeartWorldTour : public UIPopWindows {
    COMPONENT(UIRewardHeartWorldTour, UIPopWindows);

    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;

    Ref<Text> txtNumber;

protected:
    void OnEnable() override;
};
