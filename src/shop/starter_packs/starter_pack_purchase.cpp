/*
 * Builds the JSON fields that a pack purchase passes to the goods, the store and the event
 * tracker, and picks the window that follows a bought pack's box. The builders keep no state. The
 * follow-up may take the caller's hide callback away from it.
 */
#include "shop/starter_packs/starter_pack_purchase.h"

#include "shop/feedback/ui_buy_feed_back.h"
#include "shop/purchases/iap_manager.h"
#include "shop/purchases/purchase_unicorn_controller.h"
#include "social/mail/email_gift_code_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/popups/popup_manager.h"

namespace StarterPackPurchase {

Json GiftAnalytics(const char* changeType, int resId, const std::string& product) {
    return {{"change_type", changeType},
            {"location", "IAP_STARTER_PACK"},
            {"rest_id", resId},
            {"detail", product},
            {"product_id", product}};
}

Json StoreAnalytics(const std::string& changeType, float price, const std::string& product, int resId) {
    // `detail` is the restaurant here, while in the goods' fields it is the product.
    return {{"change_type", changeType},
            {"price", price},
            {"product_id", product},
            {"currency", IAPManager::currency},
            {"detail", resId}};
}

Json FailureFields(PurchaseFailureReason reason) {
    // Only a cancellation by the player is told apart; `reason` still keeps the exact name.
    const bool cancelled = reason == PurchaseFailureReason::UserCancelled;
    return {{"buy_result", cancelled ? "USER_CANCEL" : "BUY_FAILED"}, {"reason", EnumName(reason)}};
}

void Track(const char* eventName, POPUP_SHOW_TYPE showType, const char* showName, const std::string& product, int resId,
           const Json& extra) {
    Json parameters = {{"show_type", EnumName(showType)}, {"show_name", showName}, {"show_product", product}};
    for (const auto& [key, value] : extra.Members()) parameters[key] = value;
    // Written after the event's own fields, so the restaurant wins over a `rest_id` or `detail`
    // among them.
    parameters["rest_id"] = resId;
    parameters["detail"] = resId;
    GameAnalyticManager::TrackEventIAP(eventName, std::move(parameters));
}

void OfferFollowUp(Action& onHide) {
    if (UIBuyFeedBack::NeedOpenBuyFeedBack()) {
        // Emptying `onHide` keeps the caller from running it as well. When neither branch applies,
        // it stays with the caller.
        const Action next = std::exchange(onHide, {});
        PopupManager::Open(UIConstants::UIBuyFeedBack, {}, PurchaseUnicornController::CheckShowUnicornPopup(next));
    } else if (EmailGiftCodeManager::CanAutoPopupEmail()) {
        EmailGiftCodeManager::OpenPopupEmail(std::exchange(onHide, {}));
    }
}

}  // namespace StarterPackPurchase
