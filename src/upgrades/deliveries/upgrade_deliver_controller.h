#pragma once

#include "ui/popups/ui_pop_windows.h"
#include "upgrades/config/upgrade_data.h"

namespace Vostrel {
class AtlasHub;
}

// Hands over the upgrades that have arrived.
class UpgradeDeliverController : public UIPopWindows {
    COMPONENT(UpgradeDeliverController, UIPopWindows);

    void Init(int restId, const std::vector<UpgradeData>& items, std::shared_ptr<Vostrel::AtlasHub> atlas);
    using Base::Init;
    static void SetIsShowing() { isShowing = true; }

    // One is showing, or on its way.
    static inline bool isShowing = false;
};
