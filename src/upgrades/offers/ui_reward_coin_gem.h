#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

// A gift of the coins and gems that the recommended upgrades still lack.
class UIRewardCoinGem : public UIPopWindows {
    COMPONENT(UIRewardCoinGem, UIPopWindows);

    void SetUI();

    int numberCoin = 0;
    int numberGem = 0;
};
