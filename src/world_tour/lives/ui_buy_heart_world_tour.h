/*
 * Declares the window whose handlers change the lives and whose private state carries the
 * countdown from one refresh to the next.
 */
#pragma once

#include "ui/popups/ui_pop_windows.h"

// Sells tour lives for gems, or gives some for a rewarded advert.
class UIBuyHeartWorldTour : public UIPopWindows {
    COMPONENT(UIBuyHeartWorldTour, UIPopWindows);

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void OnClickBuy();
    void OnClickWatchAds();
    void Refresh();

    Ref<Text> txtPrice, txtContent, txtNumHeart, txtTimer;
    Ref<Button> btnBuy, btnWatchAds, btnOk;
    Ref<Node> countDownObject, fullObject;
    int priceHeart = 49;

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowCount();
    void OnAdvertRewarded();
    void CloseAndPop();

    std::optional<std::string> recoverTime;
    // Unset until recoverTime has been parsed; the two are cleared together when an interval is
    // spent.
    std::optional<DateTime> parsedRecoverTime;
    RoutineHandle refresh;
    bool topBarPushed = false;
};
