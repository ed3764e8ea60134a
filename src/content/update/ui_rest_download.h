#pragma once

#include "ui/popups/ui_pop_windows.h"

// Tells the player that a restaurant is still downloading. It leaves the list behind it undimmed.
class UIRestDownload : public UIPopWindows {
    COMPONENT(UIRestDownload, UIPopWindows);

    float FadeBlur() const override { return 0; }

    Ref<Button> btnOk;

protected:
    void Start() override;
};
