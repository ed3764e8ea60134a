#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

// Thanks a big spender, at most once an interval, and offers the support chat.
class PurchaseUnicornController : public UIPopWindows {
    COMPONENT(PurchaseUnicornController, UIPopWindows);

    // Opens the window with `nextAction` as its close continuation when it is due, and otherwise runs `nextAction`.
    static Action CheckShowUnicornPopup(const Action& nextAction);
    // True when the window is due; it then stores the time from which it is due again.
    static bool NeedShowUnicornPopup();

    void InitBtnEvents() override;

    Ref<Button> btnSupport;
    Ref<Button> btnOk;
};
