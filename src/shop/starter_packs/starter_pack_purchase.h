#pragma once

#include "engine/engine.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "ui/popups/popup_show_type.h"

// What the starter pack's windows share around a purchase: what it records, the windows' analytics and what follows
// a bought pack's box.
namespace StarterPackPurchase {

// The currency change that the purchase's goods record.
Json GiftAnalytics(const char* changeType, int resId, const std::string& product);
// What the store reports with the purchase.
Json StoreAnalytics(const std::string& changeType, float price, const std::string& product, int resId);
// The fields of a purchase that failed.
Json FailureFields(PurchaseFailureReason reason);
// A window's event: how and what it showed, the event's own fields, then its restaurant.
void Track(const char* eventName, POPUP_SHOW_TYPE showType, const char* showName, const std::string& product, int resId,
           const Json& extra);
// After a bought pack's box: the feedback question or the e-mail offer, which take over `onHide`.
void OfferFollowUp(Action& onHide);

}  // namespace StarterPackPurchase
