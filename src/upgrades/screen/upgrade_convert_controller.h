#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

// Offers to turn the coins of a finished restaurant into an upgrade.
class UpgradeConvertController : public UIPopWindows {
    COMPONENT(UpgradeConvertController, UIPopWindows);

    // Empty while the window is not open.
    static Ref<UpgradeConvertController> Instance();

    // What the window's upgrade button does.
    Action callBack;
};
