/*
 * Declares the window and the state that its paths share: isInited guards the one-time fill, while
 * closing_ and bought_ decide whether a click or a callback may still act.
 */
#pragma once

#include "engine/engine.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "ui/popups/popup_show_type.h"
#include "ui/popups/ui_pop_windows.h"

class BuyFeedBackController;
class RewardItem;
class SpecialOfferMissOut;
struct GameRewardItem;

// The special offer's window: its title, discount, price, countdown and first two rewards. Every few closes without
// buying ask first whether the offer is really to be missed.
class SpecialOfferController : public UIPopWindows {
    COMPONENT(SpecialOfferController, UIPopWindows);

    void OnShow() override;
    // Fills the window once; later calls return while isInited holds. This declaration would hide
    // the base's Init overloads, hence the using line below.
    void Init();
    using Base::Init;
    void UpdatePrice();
    void UpdateCountDown();
    void UpdateItemUi(RewardItem& cell, const GameRewardItem& reward);
    void SetPopupShowType(int showType);
    void OnClickBtnBuy();
    void OnClickBtnClose() override;
    void OnClickBtnOutSide() override;
    void TrackBtnBuyClick();
    void TrackBuySuccess();
    void TrackBuyFailure(PurchaseFailureReason reason);

    Ref<BuyFeedBackController> buyFeedBack;
    Ref<Text> txtTitle, txtCountDown, txtDiscount, txtPrice;
    Ref<Node> imgCountDown;
    Ref<Button> btnBuy;
    Ref<RewardItem> rewardItem, rewardItem2;
    bool isInited = false;
    // Set when the miss-out question opens, so that Tick can pass it the countdown.
    Ref<SpecialOfferMissOut> specialOfferMissOut;
    POPUP_SHOW_TYPE popup_show_type = POPUP_SHOW_TYPE::CLICK_OPEN;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Tick();
    void OnBuySuccess(Vec2 from);
    void OnGiftClaimed();
    void CloseOffer();
    void Track(std::string_view event, Json extra = Json::MakeObject()) const;

    RoutineHandle countdown_;
    bool closing_ = false;
    // Stays set after a purchase, unlike closing_, which each show clears.
    bool bought_ = false;
};
