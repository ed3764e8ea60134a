#pragma once

#include "ui/popups/ui_pop_windows.h"

namespace engine {
class DropDown;
class InputField;
}  // namespace engine

// The survey that follows a purchase: why the player bought, with a free text for the last reason.
class UIBuyFeedBack : public UIPopWindows {
    COMPONENT(UIBuyFeedBack, UIPopWindows);

    static bool NeedOpenBuyFeedBack();
    // After a purchase's reward box is claimed: takes the window's continuation out and opens the survey with it, or,
    // without the survey and where `offerEmail`, the e-mail gift code's offer when it is due; otherwise leaves it for
    // the window's own close. Returns whether it took the continuation.
    static bool OpenAfterPurchase(UIPopWindows& purchaseWindow, bool offerEmail = true);

    void OnDropDownValueChanged(int index);
    void OnClickBtnOk();
    void InitBtnEvents() override;
    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;

    Ref<InputField> inputField;
    Ref<Button> btnOk;
    Ref<DropDown> feedBackDropDown;
    int currentSelectIdx = 0;

private:
    bool answered_ = false;
    bool closing_ = false;
};
