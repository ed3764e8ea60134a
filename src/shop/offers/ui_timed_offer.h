#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"
#include "shop/purchases/purchase_pack.h"
#include "ui/popups/popup_show_type.h"
#include "ui/popups/ui_pop_windows.h"

enum class PurchaseFailureReason;

// What a timed offer sells and how its purchase is named in analytics and in the purchase record.
struct TimedOfferSale {
    PurchasePack pack = PurchasePack::IAP_Pack;
    std::string productId;
    // When set, its price is the struck-through one; else that price is derived from the discount.
    std::string productIdOriginal;
    std::string productCode;
    std::string changeType;
    std::string showName;
    int discount = 0;
    float price = 0;
    std::vector<GameRewardItem> rewards;
    // Whether the purchase's box is handed the two thank-you terms.
    bool boxMessage = false;
};

// The window of a timed real-money offer: its price and struck-through price, a countdown, smoke above it, and the
// purchase with its analytics. The purchase entry grants the goods in the frame it is paid; `OnBought` books the
// offer in that same frame, and the box only shows the goods. Closing without buying runs `closeNotBuyAction`.
class UITimedOffer : public UIPopWindows {
    COMPONENT(UITimedOffer, UIPopWindows);

    // The opener's show type, which the show event reports once more.
    void SetOpenType(POPUP_SHOW_TYPE showType);
    void SetOnCloseDontBuy(const Action& action) { closeNotBuyAction = action; }
    void OnShow() override;
    void OnClickBtnClose() override;
    // A tap outside does nothing.
    void OnClickBtnOutSide() override {}
    void UpdatePrice();
    void OnClickBtnBuy();
    void CloseByPurchasing();

    Ref<Button> btnBuy;
    Ref<Text> txtTime;
    Ref<Text> txtSale;
    Ref<Text> txtPrice;
    Ref<Text> txtSalePrice;
    Ref<Particles> particleSmoke;
    POPUP_SHOW_TYPE popup_show_type = POPUP_SHOW_TYPE::CLICK_OPEN;
    Action closeNotBuyAction;
    bool isBuy = false;

protected:
    void Awake() override;
    void OnDestroy() override;

    // The offer as the window sells it now.
    virtual TimedOfferSale Sale() const { return {}; }
    // Seconds until the offer ends; the countdown is empty from 0 down.
    virtual double SecondsLeft() const { return 0; }
    // The offer's own bookkeeping of a purchase, run in the frame it is paid.
    virtual void OnBought() {}
    // The window's own texts and cells, at each show.
    virtual void ShowContent(const TimedOfferSale&) {}
    virtual void ShowTopBar();
    // After the top bar is given back and before the not-bought action.
    virtual void OnHidden() {}
    // A window whose opener fills it reports its show there, with the opener's show type, and not twice.
    virtual bool ReportsShowOnShow() const { return true; }

    // Shows the offer as `Sale` gives it now.
    void Refresh();
    void Track(std::string_view event, Json extra = Json::MakeObject()) const;

private:
    void OnBuySuccess(Vec2 from, const TimedOfferSale& sale);
    void OnBuyFailed(PurchaseFailureReason reason);
    void Close(const char* closeType, const char* bought);
    void Tick();

    RoutineHandle countdown_;
    TimedOfferSale shown_;
    bool hidden_ = false;
};
