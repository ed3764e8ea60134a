/*
 * Sells one failure pack for real money in its own window. Open creates the window and Init fills
 * it from a copy of the row, which the price, the purchase and the tracking use later. A
 * successful purchase opens a gift box, updates the pack's state in StarterPackManager and
 * refreshes the map button; claiming the box then closes the window. The player's own close shares
 * the closing_ flag with the claim, so whichever comes first does the closing.
 */
#include "shop/starter_packs/starter_pack_fail_new.h"

#include "data/rules/game_utils.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/purchases/iap_manager.h"
#include "shop/starter_packs/btn_failure_pack.h"
#include "shop/starter_packs/starter_pack_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"

COMPONENT_FIELDS(StarterPackFailNew, txtTitle, txtPrice, txtSale, txtNumBoost, btnBuy, imgBoost);

void StarterPackFailNew::Open(const StarterPackFailModel& row, POPUP_SHOW_TYPE showType, const Action& onClose) {
    if (const auto window = PopupManager::Open<StarterPackFailNew>(UIConstants::UIStarterPackFailNew, {}, onClose)) {
        window->Init(row, showType);
    } else if (onClose) {
        onClose();
    }
}

void StarterPackFailNew::Awake() {
    Base::Awake();
    btnBuy->onClick.Add(this, &StarterPackFailNew::OnClickBtnBuy);
    IAPManager::onIAPEvent.Add(this, &StarterPackFailNew::UpdatePrice);
}

void StarterPackFailNew::Init(const StarterPackFailModel& row, POPUP_SHOW_TYPE showType) {
    currentModel = row;
    popupShowType = showType;
    closing_ = false;
    UITopbarManager::Instance()->ShowTopBarShop();
    UpdatePrice();
    // The title's key is made from the kind: package type 3 gives IAP/st_fail_new_3, so each kind
    // in the table needs such a text.
    I18nExtension::SetTextI18n(txtTitle, Format("IAP/st_fail_new_{}", static_cast<int>(row.packageType)));
    // A row without goods shows none, and sells none.
    if (!row.rewards.config.empty()) {
        // The window has room for one item, so the first one is shown; the purchase passes on the
        // whole list.
        const GameRewardItem& item = row.rewards.config.front();
        imgBoost->sprite = Sprite::Find("common/" + GameUtils::GetGameRewardItemSpriteName(item));
        txtNumBoost->SetText(UIUtils::GetPrefixTextItem(item.type) + std::to_string(item.quantity));
    }
    GameAnalyticManager::TrackEvent(
        "IAP_POPUP_SHOW",
        {{"show_type", EnumName(showType)}, {"show_name", row.name}, {"show_product", row.productId}});
    I18nExtension::SetTextI18n(txtSale, "IAP/sales_text2", {{"VAL", std::to_string(row.sale)}});
}

void StarterPackFailNew::UpdatePrice() {
    // A store event can arrive between Awake and Init, when there is no product to look up yet.
    if (currentModel.productId.empty()) return;
    const std::string price = IAPManager::GetIAPData(currentModel.productId).price;
    if (!price.empty()) txtPrice->SetText(price);
}

void StarterPackFailNew::OnClickBtnBuy() {
    // Matches the empty case in Init: where no goods could be shown, no purchase is started
    // either.
    if (currentModel.rewards.config.empty()) return;
    if (!GameUtils::HasInternet()) {
        UIUtils::NoInternetNotice();
        return;
    }
    // The kind goes with the purchase, so that one paid after a restart still starts its cooldown.
    const Json additional = {{"package_type", static_cast<int>(currentModel.packageType)}};
    IAPManager::Instance()->BuyProduct(
        PurchasePack::Starter_Pack_New, currentModel.productId, currentModel.rewards,
        Bind(&StarterPackFailNew::OnBuySuccess), Bind(&StarterPackFailNew::OnBuyFailed), "FAILURE_PACK", true,
        static_cast<float>(currentModel.price), {},
        {{"change_type", "BUY_STARTER_PACK_FAILURE_NEW"}, {"location", "IAP_STARTER_PACK"}}, additional);
}

void StarterPackFailNew::OnBuySuccess() {
    UIUtils::CreateGiftBoxIAP({
        .routeSetup = Qavi::Tools::RouteSetup::From(btnBuy ? btnBuy->node().Position() : Vec2{}, 0.5f),
        .gameReward = currentModel.rewards,
        .onClaimCb = Bind(&StarterPackFailNew::OnGiftClaimed),
        // Granted by the purchase in this frame; the box only shows the goods.
        .addImmediately = false,
        .analyticDatas = {{"change_type", "BUY_STARTER_PACK_FAILURE_NEW"}, {"location", "IAP_STARTER_PACK"}},
        .currencyChangeType = CURRENCY_CHANGE_TYPE::PURCHASE,
        .giftBoxType = GiftBoxType::Type1,
    });
    // The outcome is tracked here, when the store has answered, and not at the tap.
    TrackResult("BUY_SUCCESSED");
    StarterPackManager::SetKeyBuyFailPackNew(currentModel);
    StarterPackManager::ResetCountTimeActive();
    // CheckShowBtn reads the stored period again, so it comes after the manager calls. The button
    // may not exist, for the window does not depend on it.
    if (const Ref<BtnFailurePack> button = BtnFailurePack::Instance()) button->CheckShowBtn();
}

void StarterPackFailNew::OnGiftClaimed() {
    // The player can close the window while the box is still open. The claim then finds closing_
    // set, and the top bar is not given back a second time.
    if (!IsAlive() || IsReleased() || closing_) return;
    closing_ = true;
    // Given back before the close runs the chain's next step, whose window pushes its own.
    UITopbarManager::Instance()->UpdateTopBarState();
    Base::OnClickBtnClose();
}

void StarterPackFailNew::OnBuyFailed(PurchaseFailureReason reason) {
    // A purchase the player cancelled is reported apart from one that failed for another reason.
    TrackResult(reason == PurchaseFailureReason::UserCancelled ? "USER_CANCEL" : "BUY_FAILED");
}

// Success, cancel and failure share one event name and differ in buy_result. The open type comes
// from Init, so it tells how the window was reached.
void StarterPackFailNew::TrackResult(const char* result) const {
    GameAnalyticManager::TrackEvent("IAP_CLICK_BUY", {{"show_type", EnumName(popupShowType)},
                                                      {"show_name", "STARTER_PACK_FAILURE_NEW"},
                                                      {"show_product", currentModel.productId},
                                                      {"buy_result", result}});
}

void StarterPackFailNew::OnClickBtnClose() {
    // Keeps a second tap, or a tap after the claim, from closing again and showing another
    // interstitial.
    if (closing_) return;
    closing_ = true;
    UITopbarManager::Instance()->UpdateTopBarState();
    Base::OnClickBtnClose();
    IronSourceController::Instance()->ShowInterstitial("StarterPack");
}
