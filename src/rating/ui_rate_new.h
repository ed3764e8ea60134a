#pragma once

#include "ui/popups/ui_pop_windows.h"

// The star window: four or five stars lead to the review flow or the store page, one to three to support.
class UIRateNew : public UIPopWindows {
    COMPONENT(UIRateNew, UIPopWindows);

    void OnShow() override;
    // A tap outside does nothing; the close button closes.
    void OnClickBtnOutSide() override {}

    void OnClickRate();
    void OnClickRateNormal();
    // The store page, where the settings name one.
    static void OpenStorePage();

    Ref<Button> btnRate, btnRateNormal;
    // The write-review address of the other platform's store; this flow does not use it.
    std::string linkRateIos;

protected:
    void OnEnable() override;
};
