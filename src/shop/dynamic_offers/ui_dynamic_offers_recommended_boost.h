#pragma once

#include "engine/engine.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "ui/popups/ui_pop_windows.h"

enum class BOOST_TYPE;

// The lose screen's offer of the booster that counters the loss: a free one, one for a video, or a paid pack. Every
// grant is stored in the frame in which it is earned; the level goal's slot effect that follows only shows it.
class UIDynamicOffersRecommendedBoost : public UIPopWindows {
    COMPONENT(UIDynamicOffersRecommendedBoost, UIPopWindows);

    static constexpr const char* adPlace = "OfferBoost";
    static constexpr int numberBoostWhenAds = 1;
    static constexpr int numberBoostWhenBuy_SingleItem = 2;
    static constexpr int numberBoostWhenBuy_TwoItem = 4;

    // Neither flag set is the paid pack.
    static void ShowPopup(std::vector<BOOST_TYPE> boosts, bool isOfferFree, bool isAds);

    void OnPressed_Claim();
    void OnPressed_WatchAds();
    void WatchAdsSuccess();
    void OnPressed_Buy();
    void OnBuySuccess();
    void OnPressed_UserClose();
    void OnPressed_Boost_Free();
    void OnPressed_Boost_BuyOrAds(int index);
    void OnPressed_OpenBubble();
    void SetActiveBubble(bool active, int index);
    void SetDisableBtnAds();
    std::string GetProductIDByCurrentBoosts() const;
    void UpdateBuyButtonPrice();
    static void GetBoostInfo(BOOST_TYPE type, std::string& name, std::string& descriptionTerm);
    void TrackingGotBoosts(int perEntry);
    void FlyBoostToGoalPopupAndClose(int perEntry);
    void ShowAreYouSure();
    // Only a tap on a close button leaves.
    void OnClickBtnOutSide() override {}
    void OnClickBtnClose() override { OnPressed_UserClose(); }

    std::string productID, productID_2;
    Sprite boostSpr_Teflon, boostSpr_MoneyMaker, boostSpr_FlashFry;
    Sprite boostSprBuyFree_Teflon, boostSprBuyFree_MoneyMaker, boostSprBuyFree_FlashFry;
    Ref<Skeleton> iconAnimation;
    Ref<Button> btnBoostFree;
    Ref<Image> boostImg_Ads, boostImg_Ads_2, boostImg_Buy, boostImg_Buy_2, boostImg_Buy_2_Big;
    Ref<Node> bubbleGo_Free, bubbleGo_1, bubbleGo_2, bubbleGo_1_Buy, bubbleGo_2_Buy;
    Ref<Text> descTxt_Free, bubbleTxt_Free, bubbleTxt_1, bubbleTxt_2, bubbleTxt_1_Buy, bubbleTxt_2_Buy;
    Ref<Text> boostNameTxt_Buy_ForBoth, boostNameTxt_1_Buy, boostNameTxt_2_Buy;
    Ref<Node> freeGo, adsGo, buyGo, background;
    Ref<Button> btnClose_Buy;
    Ref<Text> numBoostTxt, numBoostTxt_2, numBoostTxt_Buy, numBoostTxt_2_Buy, buyPriceTxt, titleText;
    Ref<Node> freeText_Buy_Teflon, freeText_Buy_MoneyMaker, freeText_Buy_FlashFry;
    Ref<Text> saleBuyTxt;
    Ref<Button> claimBtn, buyBtn, btnWatch;
    Ref<Image> btnWatchImg, btnWatchIconImg;
    Sprite watchAdsSprite_Inactive, watchAdsIconSprite_Inactive;
    Color watchAdsTextOutline_Inactive{1, 1, 1, 1};
    // The watch button's labels, collected the first time the button greys.
    std::vector<Ref<Text>> outlinesAdsText;

    std::vector<BOOST_TYPE> currentBoosts;
    std::string popupCloseType = "CLICK_CLOSE";
    bool isBoughtSuccess = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fill(bool isOfferFree, bool isAds);
    void FillFree();
    void FillAds();
    void FillBuy();
    bool SameKind() const;
    Sprite PictureOf(BOOST_TYPE type) const;
    void OnBuyFailed(PurchaseFailureReason reason);
    void CloseWindow(const char* closeType);
    void Track(const char* eventName, Json extra = {}) const;

    bool closing_ = false;
    bool granted_ = false;
    std::string requestedProduct_;
};
