/*
 * Shows one pack with its price and sells it. Init copies the pack into data, which the price, the
 * purchase and the analytics read; until then, price updates and taps do nothing. A tap hands the
 * purchase to IAPManager, whose answer comes back through OnBuySuccess or OnBuyFail, and both
 * report it through Track.
 */
#include "upgrades/offers/ui_upgrade_iap_item.h"

#include "content/bundles/resource_manager.h"
#include "data/rules/game_utils.h"
#include "shop/feedback/ui_buy_feed_back.h"
#include "shop/purchases/iap_manager.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "shop/purchases/purchase_unicorn_controller.h"
#include "shop/store/store_controller.h"
#include "social/mail/email_gift_code_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/reward_popup/game_reward_controller.h"

namespace {

constexpr const char* kProductCode = "BUY_IAP_PACK_UPGRADE";

// At most one of the two popups opens, and the feedback one goes first.
void AfterPurchase() {
    if (UIBuyFeedBack::NeedOpenBuyFeedBack()) {
        PopupManager::Open(UIConstants::UIBuyFeedBack, {}, PurchaseUnicornController::CheckShowUnicornPopup([] {}));
    } else if (EmailGiftCodeManager::CanAutoPopupEmail()) {
        PopupManager::Open(UIConstants::UIEmailGift);
    }
}

}  // namespace

COMPONENT_FIELDS(UIUpgradeIAPItem, btnBuy, txtPrice, txtReward, imgGem, imgPack);

void UIUpgradeIAPItem::Awake() {
    Base::Awake();
    // An event may come before Init, which is why UpdatePrice tests data; later ones bring the
    // shown price up to date.
    IAPManager::onIAPEvent.Add(this, &UIUpgradeIAPItem::UpdatePrice);
    btnBuy->onClick.Add(this, &UIUpgradeIAPItem::OnClickBuy);
}

void UIUpgradeIAPItem::Init(const IAPItemCfg& pack) {
    data = pack;
    ResourceManager::LoadCommonAtlas([&](Atlas atlas) {
        imgGem->sprite = atlas.GetSprite("Gem");
        imgPack->sprite = StoreController::GetStoreSprite(pack.img);
    });
    const auto& rewards = pack.rewards.config;
    // Only the first reward's quantity is shown, while the purchase passes on the whole list. A
    // pack without rewards shows an empty text.
    txtReward->SetText(rewards.empty() ? "" : Strings::ToString(rewards.front().quantity));
    UpdatePrice();
}

void UIUpgradeIAPItem::UpdatePrice() {
    if (!data) return;
    txtPrice->SetText(IAPManager::GetIAPData(data->productId).price);
}

void UIUpgradeIAPItem::OnClickBuy() {
    if (!data) return;
    // Offline, the tap ends with the notice: no purchase starts and no click is tracked.
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // Taken at the tap and carried in the success callback, so the gift box starts from this point
    // however long the store takes.
    const Vec2 from = btnBuy->node().Position();
    const Json gift = Json({{"change_type", kProductCode},
                            {"location", "MAP"},
                            {"detail", data->productId},
                            {"product_id", data->productId}});
    const Ref<IAPManager> store = IAPManager::Instance();
    store->BuyProduct(PurchasePack::IAP_Pack, data->productId, data->rewards,
                      Bind([this, from] { OnBuySuccess(from); }), Bind(&UIUpgradeIAPItem::OnBuyFail), kProductCode,
                      true, data->price, gift, gift);
    store->analyticData = Json({{"change_type", kProductCode},
                                {"price", data->price},
                                {"product_id", data->productId},
                                {"currency", IAPManager::currency}});
    Track("IAP_CLICK_BUY");
}

void UIUpgradeIAPItem::OnBuySuccess(Vec2 from) {
    const Ref<GameRewardController> box = UIUtils::CreateGiftBoxIAP({
        .routeSetup = Qavi::Tools::RouteSetup::From(from, 0.5f),
        .gameReward = data->rewards,
        .onClaimCb = &AfterPurchase,
        // The purchase granted them in the frame that it was paid; the box shows them.
        .addImmediately = false,
    });
    // The box may be null. The purchase has gone through by then, so the success is tracked either
    // way.
    if (box) box->SetActiveMsgText("IAP/purchase_success1", "IAP/purchase_success2");
    Track("IAP_BUY_RESULT_SUCCESS");
}

void UIUpgradeIAPItem::OnBuyFail(PurchaseFailureReason reason) {
    // A cancelled purchase is reported as USER_CANCEL and every other reason as BUY_FAILED, with
    // the exact reason sent beside it.
    const bool cancelled = reason == PurchaseFailureReason::UserCancelled;
    Track("IAP_BUY_RESULT_FAIL",
          Json({{"buy_result", cancelled ? "USER_CANCEL" : "BUY_FAILED"}, {"reason", EnumName(reason)}}));
}

// `extra` is the method's own copy, so it can be filled and moved on. The three common keys are
// written last and replace any of the same name from the caller.
void UIUpgradeIAPItem::Track(const std::string& event, Json extra) const {
    extra["show_type"] = EnumName(popupShowType);
    extra["show_name"] = "UPGRADE";
    extra["show_product"] = data ? data->productId : "";
    GameAnalyticManager::TrackEventIAP(event, std::move(extra));
}
