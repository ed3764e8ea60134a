#pragma once

#include "data/currency/boost_type.h"
#include "level/popups/gameplay_popup_base_controller.h"

// Sells the level's CurrentBuyBoosterPopupType in the largest pack, of three at most, that the player can afford.
class BuyBoosterPopupController : public GameplayPopupBaseController {
    COMPONENT(BuyBoosterPopupController, GameplayPopupBaseController);

    void UpdateUI() override;
    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override { btnClose->Fire(); }

    void OnPressed_Buy();
    void OnPressed_Close();

    Ref<Button> buyButton;

private:
    void Setups();
    void ShowBooster(BOOST_TYPE type);

    Ref<Text> titleText, contentText, gemNeededText, txtBuy;
    Ref<Image> imageBoost;

    int numberBuy = 1;
    int priceBoost = 179;
    int priceBoostX1 = 180;
    int priceBoostX2 = 180;
    int priceBoostX3 = 180;
    bool topBarPushed_ = false;
};
