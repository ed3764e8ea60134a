#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

// Sells gems for the recommended upgrades, with a time of instant delivery.
class UIUpgradeOffer : public UIPopWindows {
    COMPONENT(UIUpgradeOffer, UIPopWindows);

    void SetUI();

    int numberGem = 0;
    int numberPack = 0;
    int rewardGem = 0;
};
