#pragma once

#include "ui/popups/ui_pop_windows.h"

// Offers the newer app, in the words of the update configuration.
class UIUpdateVersion : public UIPopWindows {
    COMPONENT(UIUpdateVersion, UIPopWindows);

    Ref<Button> btnLater;
    Ref<Button> btnUpdate;
    Ref<Text> txtContent;

protected:
    void OnEnable() override;

private:
    void OnClickLater();
};
