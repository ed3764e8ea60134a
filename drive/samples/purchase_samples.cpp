/*
 * Shows the notice of a failed purchase, a purchase window and the store's own dialog. The dialog
 * comes only from a real call to BuyProduct, so its sample gets the store ready first.
 */
#include "drive/player.h"
#include "drive/sample.h"
#include "engine/io/settings.h"
#include "shop/purchases/iap_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

const drive::Sample kPurchaseCancelled(UIConstants::UIPurchaseCancelled, [] { UIUtils::FailedToPurchase(); });

const drive::Sample kPurchaseUnicorn(UIConstants::UIPurchaseUnicorn,
                                     [] { PopupManager::Open(UIConstants::UIPurchaseUnicorn); });

// The store's own dialog, as a gem pack of the shop asks for it.
const drive::Sample kStoreDialog("System/SystemDialogWide", [] {
    Settings::Set("store_answer", "");
    const Ref<IAPManager> store = IAPManager::Instance();
    store->InitProductPrice();
    // Waits for the store, which may not be ready when InitProductPrice returns. If it does not
    // get ready, the sample ends without buying.
    if (!drive::RunUntil([] { return IAPManager::IsInited(); })) return;
    store->BuyProduct(PurchasePack::IAP_Pack, "gems_240", {}, {}, {}, "IAP", true, 9.99f);
    drive::RunFrames(2);
});

}  // namespace
