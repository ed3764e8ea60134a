#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

// Says that a purchase did not go through, and offers the support chat.
class PurchaseCancelledController : public UIPopWindows {
    COMPONENT(PurchaseCancelledController, UIPopWindows);

    void InitBtnEvents() override;

    Ref<Button> btnSupport;
    Ref<Button> btnOk;
};
