#pragma once

#include "data/config/upgrade_data.h"
#include "engine/core/fresh_start.h"
#include "ui/popups/ui_pop_windows.h"

class DataRestaurant;

// Offers to pay in gems for the coins that an upgrade lacks. Its confirm button runs the opener's action, which does
// every check; closing it any other way runs nothing. One shows at a time.
class UpgradeConvertController : public UIPopWindows {
    COMPONENT(UpgradeConvertController, UIPopWindows);

    void Init(DataRestaurant& restaurant, const UpgradeData& row, int gems, Action confirm);
    using Base::Init;

    // Empty while the window is not open.
    static Ref<UpgradeConvertController> Instance() { return instance; }

    // Presses the confirm button as the player would, for the guided tutorial.
    Action callBack;

    Ref<Button> btnUpgrade;
    Ref<Text> txtCurrent;  // The coins missing.
    Ref<Text> txtCoin;     // The coins held.
    Ref<Text> txtGem;      // The gems asked.
    Ref<Image> iconCoin;
    Ref<Image> imgCoin;

protected:
    void Awake() override;

private:
    static inline Ref<UpgradeConvertController> instance;
    static inline const engine::FreshStart::Keep atLaunch{instance};
};
