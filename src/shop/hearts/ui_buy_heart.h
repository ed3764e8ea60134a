#pragma once

#include "data/rewards/game_rewards.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "ui/popups/popup_show_type.h"
#include "ui/popups/ui_pop_windows.h"

// Counts down to the next heart, and sells a refill for gems and a spell of unlimited hearts for money.
// The opener sets `popup_show_type` and then calls InitData.
class UIBuyHeart : public UIPopWindows {
    COMPONENT(UIBuyHeart, UIPopWindows);

    void InitData();
    void SetPopupShowType(POPUP_SHOW_TYPE type) { popup_show_type = type; }
    void UpdateUi();
    void UpdatePriceIAP();

    void OnShow() override;
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void OnClickButtonBuy();
    void OnClickGetMore();
    void OnClickBuyIAP();

    // What the store's answer leads to.
    void OnBuySuccess();
    void OnBuyFailed(PurchaseFailureReason reason);
    // Pays out a rewarded video and gives way to UIRewardHeart.
    Routine CloseAds();

    POPUP_SHOW_TYPE popup_show_type = POPUP_SHOW_TYPE::CLICK_OPEN;
    int priceHeart = 49;

    Ref<Text> txtPrice, txtTitle, txtNumHeart, txtTimer, txtFull, txtPriceIap, txtTimeInfiniti, txtDailyLimit;
    Ref<Button> btnBuy, btnGetMore, btnBuyIAP, btnOk;
    Ref<Node> countDownObject, fullObject, objMain, objItemIAP;
    Ref<Image> imgIconHeart;
    // One for each number of hearts, from none to all.
    std::vector<Sprite> lstPriteHeart;

protected:
    void Awake() override;

private:
    bool CheckShowIAPBuyHeart();
    void ShowHearts();
    void ShowPrice();
    void UpdateTimer();
    void Tick();
    void ShowCountdown();
    void OnClickBtnCloseAction(const char* closeType);
    void CloseAndTrack(const char* closeType);
    void TrackEvent(const char* eventName, Json parameters = {}) const;

    std::optional<DateTime> recoverTime;
    RoutineHandle countDownCoroutine;
    GameRewards rewardsIAP;
    // Set once the offer is shown.
    bool enableTracking = false;
    bool isBuy = false;
};
