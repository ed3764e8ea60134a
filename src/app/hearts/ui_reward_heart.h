#pragma once

#include "ui/popups/ui_pop_windows.h"

// Shows the hearts that a rewarded video gave. On the map, closing it resumes the automatic popups.
class UIRewardHeart : public UIPopWindows {
    COMPONENT(UIRewardHeart, UIPopWindows);

    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;

    Ref<Text> txtNumber;

protected:
    void OnEnable() override;

private:
    bool HandBackToMap();
};
