/*
 * Declares a popup that pairs a text input with a claim button and keeps one private flag, false
 * at first.
 */
#pragma once

#include "ui/popups/ui_pop_windows.h"

// Takes a friend's referral code, once.
class ReferalController : public UIPopWindows {
    COMPONENT(ReferalController, UIPopWindows);

public:
    void OnClickBtnClaim();

    Ref<Button> btnClaim;
    Ref<InputField> inputReferal;

protected:
    void Start() override;

private:
    bool claiming_ = false;
};
