/*
 * Runs the course common to timed real-money offers, while derived windows supply the sale, the
 * time left and their own content. Refresh copies Sale into shown_, and the prices, the purchase
 * and the analytics work from that copy. A purchase returns through OnBuySuccess, which books it
 * and opens the box, and claiming the box closes the window. Every way out ends in Close, which
 * does its work once per show and in a fixed order.
 */
#include "shop/offers/ui_timed_offer.h"

#include "data/rules/game_utils.h"
#include "engine/anim/particles.h"
#include "foundation/routines/mono_extensions.h"
#include "shop/feedback/ui_buy_feed_back.h"
#include "shop/purchases/iap_manager.h"
#include "shop/purchases/iap_utils.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UITimedOffer, btnBuy, txtTime, Optional(txtSale), txtPrice, Optional(txtSalePrice),
                 Optional(particleSmoke));

void UITimedOffer::Awake() {
    Base::Awake();
    IAPManager::onIAPEvent.Add(this, &UITimedOffer::UpdatePrice);
    WireButton(btnBuy, this, &UITimedOffer::OnClickBtnBuy);
}

// A window can be destroyed without passing through Close, and the tick must not go on writing to
// its text.
void UITimedOffer::OnDestroy() {
    countdown_.Stop();
    Base::OnDestroy();
}

void UITimedOffer::OnShow() {
    Base::OnShow();
    hidden_ = false;
    Refresh();
    if (particleSmoke) particleSmoke->SetSorting(PopupManager::UI_LAYER, PopupManager::IncreasePopupOrder(1));
    ShowTopBar();
    if (ReportsShowOnShow()) Track("IAP_POPUP_SHOW");
}

void UITimedOffer::Refresh() {
    // Keeping a copy means the price shown and the product bought stay the same, even if Sale
    // would answer differently a moment later.
    shown_ = Sale();
    ShowContent(shown_);
    // Refresh may run while the window is open; without the stop, two countdowns would write the
    // same text.
    countdown_.Stop();
    // The first wait is zero, so the time appears without a second's delay. The waits are in real
    // seconds, so game speed does not affect them.
    countdown_ = MonoExtensions::InvokeRepeatingSafe(this, [this] { Tick(); }, WaitRealSeconds(0), WaitRealSeconds(1));
    UpdatePrice();
}

void UITimedOffer::SetOpenType(POPUP_SHOW_TYPE showType) {
    // Set first, because Track puts this field into the event.
    popup_show_type = showType;
    Track("IAP_POPUP_SHOW");
}

void UITimedOffer::ShowTopBar() {
    UITopbarManager::Instance()->ShowTopBarGem();
}

// The time left is asked anew at each tick, so late ticks add up to no error. Fractions are cut:
// 90.7 shows as 90 seconds, and 0 or less empties the text. Reaching zero does not close the
// window.
void UITimedOffer::Tick() {
    const double left = SecondsLeft();
    txtTime->SetText(left > 0 ? GameUtils::GetTimeStringMapBtn(static_cast<int>(left)) : "");
}

void UITimedOffer::UpdatePrice() {
    // A store event may come before the first Refresh, when there is no product to price yet.
    if (shown_.productId.empty()) return;
    const IAPData data = IAPManager::GetIAPData(shown_.productId);
    txtPrice->SetText(data.price);
    if (!txtSalePrice) return;
    // Outside 1..99 % there is no price to strike through.
    txtSalePrice->SetText(shown_.productIdOriginal.empty() ? IAPUtils::FormatPriceBeforeDiscount(data, shown_.discount)
                                                           : IAPManager::GetIAPData(shown_.productIdOriginal).price);
}

void UITimedOffer::OnClickBtnBuy() {
    if (isBuy || shown_.productId.empty()) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // The sale and the button's position are copied at the tap, because the answer may come after
    // a Refresh has replaced shown_.
    const TimedOfferSale sale = shown_;
    const Vec2 from = btnBuy->node().Position();
    const Json gift = Json({{"change_type", sale.changeType},
                            {"location", "MAP"},
                            {"detail", sale.productId},
                            {"product_id", sale.productId}});
    GameRewards rewards;
    rewards.config = sale.rewards;
    const Ref<IAPManager> store = IAPManager::Instance();
    store->BuyProduct(sale.pack, sale.productId, rewards, Bind([this, from, sale] { OnBuySuccess(from, sale); }),
                      Bind(&UITimedOffer::OnBuyFailed), sale.productCode, true, sale.price, gift, gift);
    store->analyticData = Json({{"change_type", sale.changeType},
                                {"price", sale.price},
                                {"product_id", sale.productId},
                                {"currency", IAPManager::currency}});
    Track("IAP_CLICK_BUY");
}

// isBuy is set before anything else: it blocks another purchase and makes Close skip the
// not-bought action, even if the player closes the window before claiming the box.
void UITimedOffer::OnBuySuccess(Vec2 from, const TimedOfferSale& sale) {
    // Paid in this frame: the entry has stored the goods, the offer books itself here, the box only shows them.
    isBuy = true;
    OnBought();
    GameRewards rewards;
    rewards.config = sale.rewards;
    const Ref<GameRewardController> box = UIUtils::CreateGiftBoxIAP({
        .routeSetup = Qavi::Tools::RouteSetup::From(from, 0.5f),
        .gameReward = rewards,
        .onClaimCb = Bind([this] {
            // The feedback step receives the window before CloseByPurchasing, while its
            // continuation has not yet run.
            UIBuyFeedBack::OpenAfterPurchase(*this);
            CloseByPurchasing();
        }),
        .addImmediately = false,
        .analyticDatas = Json({{"change_type", sale.changeType},
                               {"location", "MAP"},
                               {"detail", sale.productId},
                               {"product_id", sale.productId}}),
        .currencyChangeType = CURRENCY_CHANGE_TYPE::PURCHASE,
        .giftBoxType = GiftBoxType::Type1,
    });
    if (box) {
        if (sale.boxMessage) box->SetActiveMsgText("IAP/purchase_success1", "IAP/purchase_success2");
        box->SetPlayFlyAnimation();
    }
    Track("IAP_BUY_RESULT_SUCCESS");
}

// isBuy stays false, so the player can try again, and closing afterwards still counts as not
// bought.
void UITimedOffer::OnBuyFailed(PurchaseFailureReason reason) {
    const bool cancelled = reason == PurchaseFailureReason::UserCancelled;
    Track("IAP_BUY_RESULT_FAIL",
          Json({{"buy_result", cancelled ? "USER_CANCEL" : "BUY_FAILED"}, {"reason", EnumName(reason)}}));
}

void UITimedOffer::OnClickBtnClose() {
    Close("CLICK_CLOSE", "0");
}

void UITimedOffer::CloseByPurchasing() {
    Close("AUTO_CLOSE", "1");
}

void UITimedOffer::Close(const char* closeType, const char* bought) {
    // A tap on the close button and the claim of the box can both arrive here; only the first
    // gives the top bar back, since a second time would disturb the state of the window beneath.
    if (hidden_) return;
    hidden_ = true;
    countdown_.Stop();
    // The bar is given back before the base close runs the continuation: the chain's next window pushes its own.
    UITopbarManager::Instance()->UpdateTopBarState();
    Base::OnClickBtnClose();
    OnHidden();
    // The action is emptied before it runs, so it runs once, and a new one that it sets itself is
    // not wiped.
    if (!isBuy && closeNotBuyAction) std::exchange(closeNotBuyAction, {})();
    Track("IAP_POPUP_CLOSE", Json({{"close_type", closeType}, {"is_bought", bought}}));
}

// SetOpenType may report before the first Refresh, when shown_ is still empty; name and product
// are then taken from Sale directly.
void UITimedOffer::Track(std::string_view event, Json extra) const {
    extra["show_type"] = EnumName(popup_show_type);
    extra["show_name"] = shown_.showName.empty() ? Sale().showName : shown_.showName;
    extra["show_product"] = shown_.productId.empty() ? Sale().productId : shown_.productId;
    GameAnalyticManager::TrackEventIAP(event, std::move(extra));
}
