#pragma once

#include "engine/engine.h"

// The panel of the upgrade screen that shows one item and its delivery.
class UpgradeDetailController : public Component {
    COMPONENT(UpgradeDetailController, Component);

    // Pays gems to have the item delivered now.
    void OnClickBtnSpeedUp();
};
