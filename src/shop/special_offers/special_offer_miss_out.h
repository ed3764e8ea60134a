#pragma once

#include "ui/popups/ui_pop_windows.h"

// Asks whether the special offer is really to be missed, with the time it has left.
class SpecialOfferMissOut : public UIPopWindows {
    COMPONENT(SpecialOfferMissOut, UIPopWindows);

    void InitData(Action onYes, Action onNo);
    void UpdateCountDownText(const std::string& timeText);
    void OnClickBtnYes();
    void OnClickBtnNo();
    void InitBtnEvents() override;

    Ref<Text> txtMsg;
    Ref<Button> btnYes, btnNo;
    Action onYesCallBack;
    Action onNoCallBack;

private:
    bool answered_ = false;
};
