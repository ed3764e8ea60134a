#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

class UpgradeDetailController;

// The upgrade screen.
class UpgradeController : public UIPopWindows {
    COMPONENT(UpgradeController, UIPopWindows);

    // Opens the item's tab and selects it.
    void AutoSelectItem(int itemId, bool changeTab);

    Ref<UpgradeDetailController> upgradeDetailController;
};
