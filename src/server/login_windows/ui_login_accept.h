#pragma once

#include "ui/popups/ui_pop_windows.h"

// Asks the player to confirm a social login. A tap outside does not close it.
class UILoginAccept : public UIPopWindows {
    COMPONENT(UILoginAccept, UIPopWindows);

    void InitBtnEvents() override;

    Ref<Button> btnOk;

private:
    void OnClickBtnOke();
};
