#pragma once

#include "engine/engine.h"
#include "ui/popups/ui_pop_windows.h"

class OneItemReward;

// A gift of the coins and gems that the recommended upgrades still lack. They are added as they are claimed and fly
// to the top bar; the window closes once, after the last lands.
class UIRewardCoinGem : public UIPopWindows {
    COMPONENT(UIRewardCoinGem, UIPopWindows);

    // After the opener has set the two amounts.
    void SetUI();
    void OnClickBtnOutSide() override {}

    int numberCoin = 0;
    int numberGem = 0;

    Ref<Text> txtCoin;
    Ref<Text> txtGem;
    Ref<Text> txtContent;
    Ref<Button> btnClaim;
    Ref<OneItemReward> flyCoin;
    Ref<OneItemReward> flyGem;

protected:
    void Awake() override;

private:
    void OnClickClaim();
    void OnLanded();
    void Finish();

    int flying_ = 0;
    bool finished_ = false;
};
