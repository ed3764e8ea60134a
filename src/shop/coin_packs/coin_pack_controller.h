/*
 * Two components work side by side here: a popup that is set up with a restaurant id and keeps an
 * optional pack row, and a button whose visibility is simply its active state.
 */
#pragma once

#include "engine/engine.h"
#include "shop/coin_packs/table_coin_pack.h"
#include "ui/popups/ui_pop_windows.h"

// The coin-pack window: a restaurant's coins for real money.
class CoinPackController : public UIPopWindows {
    COMPONENT(CoinPackController, UIPopWindows);

    void Setup(int resId);
    void UpdateUi();
    void OnClickBtnBuy();
    void OnClickBtnClose() override;
    // A tap outside takes the same path as the close button, so both dismissals behave alike.
    void OnClickBtnOutSide() override { OnClickBtnClose(); }

    Ref<Button> btnBuy;
    Ref<Image> imgCoin, resIcon, dishIcon;
    Ref<Text> txtTitle, txtPrice, txtCoin;
    int resId = 4;
    bool buyCoinPack = false;
    // Empty until a row is assigned, so test it before reading.
    std::optional<CoinPackCfg> coinPackCfg;

protected:
    void Awake() override;

private:
    bool closing = false;
};

// The map's coin-pack button.
class CoinPackBtn : public Component {
    COMPONENT(CoinPackBtn, Component);

    void OnClickCoinPackBtn();
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    Ref<Button> btnCoinPack;
    Ref<Text> txtTime;

protected:
    void Awake() override;
};
