#pragma once

#include "engine/engine.h"
#include "shop/purchases/purchase_pack.h"
#include "shop/purchases/purchase_record.h"

namespace Velmora::Purchasing {

// The bookkeeping of one pack kind: what runs when its goods are granted, and when their gift box is claimed.
struct ActionForPurchasePack {
    Action onBuyAction;
    Action onClaimAction;
};

// Pays the purchases that the store reported paid outside the purchase in progress: books them, runs their pack's
// bookkeeping, grants their goods in that same frame and then shows them in the purchase gift box.
class IAPServiceRestore {
public:
    static Action CanAutoPop(const Action& nextAction);
    // With no continuation, on an idle map, when the store has finished confirming.
    static void RunWhenIdle();
    // Whether the operator's switches enable the step for this player.
    static bool IsEnabled();
    // The operator's switches: on for everyone, unless a list of sync user ids names the only players it is on for.
    static void Configure(int enableRestore, const std::vector<std::string>& userIdsOnly);
};

class IAPServiceAlreadyRestored {
public:
    // A pack kind books its own records. A record whose additional data names a "book_as" kind books as that kind,
    // so that a window that buys under another pack kind still runs its own bookkeeping.
    using MakeAction = std::function<ActionForPurchasePack(const PurchaseRecord&)>;
    static void SetActionForPurchasePack(std::string_view kind, MakeAction makeAction);
    static void SetActionForPurchasePack(PurchasePack pack, MakeAction makeAction);
    static ActionForPurchasePack GetActionForPurchasePack(const PurchaseRecord& record);
    static void DoActionOnBuy(const PurchaseRecord& record);
    static void DoActionOnClaim(const PurchaseRecord& record);
    // Books a purchase in the statistics at its table price; a product that the table lacks is not booked.
    static void AddToTotalMoneySpentAndTracking(const std::string& productId);
};

}  // namespace Velmora::Purchasing
