#pragma once

#include "ui/popups/ui_pop_windows.h"

// Tells the player that the server cannot be reached, and offers support.
class UIServerError2 : public UIPopWindows {
    COMPONENT(UIServerError2, UIPopWindows);

    void OnClickBtnOk();
    void OnClickBtnSupport();

    Ref<Button> btnOk;
    Ref<Button> btnSupport;

protected:
    void Awake() override;
};

// The same, reported to analytics.
class UIServerError : public UIServerError2 {
    COMPONENT(UIServerError, UIServerError2);

protected:
    void Awake() override;
};
