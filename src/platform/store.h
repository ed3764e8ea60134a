#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/decimal.h"
#include "platform/service.h"

namespace platform {

// Why the store did not complete a purchase. The values are the game's own for these reasons.
enum class StoreFailure {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

enum class ProductKind { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// `referencePrice`, in US dollars, is for a store that has no price list of its own, as the desktop form.
struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
    engine::Decimal referencePrice;
    // What the store lists it as, as its catalogue would name it; empty for a name made of the id.
    std::string title;
};

// A product as the store offers it, priced in the player's currency.
struct StoreProduct {
    std::string id;
    bool availableToPurchase = false;
    engine::Decimal localizedPrice;
    std::string isoCurrencyCode;
    std::string title;
};

// A paid purchase. `payload` is what the game passed to Purchase, so that it finds its own record again, also for a
// purchase that completes at a later start. The receipt proves the rest; only Verify may trust it.
struct StorePurchase {
    std::string transactionId;
    std::string productId;
    std::string payload;
    std::string receipt;
};

// What the store reports. Each arrives on the game's thread, in a later frame than the call that caused it.
class StoreListener {
public:
    virtual void OnStoreReady(const std::vector<StoreProduct>& products) = 0;
    virtual void OnStoreFailed(const std::string& error) = 0;
    // A purchase is paid. It is reported again at each start until Confirm is called for its transaction, so a
    // listener must grant it once whatever the number of reports, and confirm only after its grant is stored.
    // `inProgress` is false for one that completes outside the game's purchase in progress.
    virtual void OnPurchaseComplete(const StorePurchase& purchase, bool inProgress) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, StoreFailure reason) = 0;
    // The purchases that waited from earlier runs have all been reported.
    virtual void OnFinishedConfirming() = 0;

protected:
    ~StoreListener() = default;
};

// The in-app store. The desktop form sells the products at the prices of the game's own table, in US dollars or the
// currency of the setting "store_currency", and asks in a dialog that says no money is charged: Buy, Cancel, Decline
// or Leave pending. A pending purchase stays pending until the setting "store_pending" settles it at a start:
// "approve" or "decline". The setting "store_answer" answers the dialog ahead: "buy", "cancel", "decline", "pending";
// empty asks.
class Store : public Service<Store> {
public:
    using Fetched = engine::Callback<const std::vector<StoreProduct>&>;
    using FetchFailed = engine::Callback<StoreFailure>;

    // Connects and registers the products. Reports ready or failed to the listener, which stays until Forget.
    virtual void Initialize(std::vector<ProductDefinition> products, StoreListener* listener) = 0;
    virtual void Forget(const StoreListener* listener) = 0;
    virtual bool IsReady() const = 0;
    // One purchase at a time: a second while one runs fails with ExistingPurchasePending. An unknown or unavailable
    // product fails with ProductUnavailable.
    virtual void Purchase(const std::string& productId, const std::string& payload) = 0;
    // Adds a product to the catalogue.
    virtual void FetchProduct(const ProductDefinition& product, Fetched onFetched, FetchFailed onFailed) = 0;
    // Tells the store that the purchase has been granted, so that it is not reported again.
    virtual void Confirm(const std::string& transactionId) = 0;
    // Whether the receipt is the store's own for this transaction and product.
    virtual bool Verify(const StorePurchase& purchase) const = 0;

    static std::unique_ptr<Store> MakeDesktop();
};

// The currencies that the desktop form can price in: those whose symbol the game's fonts draw. `rate` is what one
// US dollar costs, and `decimals` the places of its prices.
struct StoreCurrency {
    std::string_view code;
    std::string_view rate;
    int decimals;
};
std::span<const StoreCurrency> DesktopStoreCurrencies();

}  // namespace platform
