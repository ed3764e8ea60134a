#pragma once

#include "engine/io/settings.h"
#include "harness/engine_test.h"
#include "platform/desktop/later.h"
#include "platform/store.h"
#include "shop/purchases/iap_manager.h"

/// Connects the store and, for the simulated one, has its dialog answered as a player who presses `answer`: "buy",
/// "cancel", "decline" or "pending" (empty shows the dialog).
inline void ConnectStore(std::string_view answer = "buy") {
    Settings::Set("store_answer", answer);
    IAPManager::Instance()->InitProductPrice();
    ASSERT_TRUE(RunUntil([] { return IAPManager::IsInited(); }));
}

/// A store that the test answers:  auto& store = platform::Store::Replace<ScriptedStore>();
/// Its receipts are "good:" and the transaction id.
class ScriptedStore : public platform::Store {
public:
    void Initialize(std::vector<platform::ProductDefinition> products, platform::StoreListener* to) override {
        listener = to;
        for (const platform::ProductDefinition& product : products) {
            if (!offersNothing) {
                catalogue.push_back({product.id, true, product.referencePrice, "USD", product.id + " (Velmora)"});
            }
        }
        platform::Later(nullptr, [this] {
            ready = true;
            listener->OnStoreReady(catalogue);
        });
    }
    void Forget(const platform::StoreListener* from) override {
        if (listener == from) listener = nullptr;
    }
    bool IsReady() const override { return ready; }
    void Purchase(const std::string& productId, const std::string& payload) override {
        asked.push_back({productId, payload});
    }
    void FetchProduct(const platform::ProductDefinition& product, Fetched onFetched, FetchFailed) override {
        fetched.push_back(product.id);
        onFetched({{product.id, true, Decimal::FromText("2.49"), "EUR", product.id + " (Velmora)"}});
    }
    void Confirm(const std::string& transactionId) override { confirmed.push_back(transactionId); }
    bool Verify(const platform::StorePurchase& purchase) const override {
        return purchase.receipt == "good:" + purchase.transactionId;
    }

    /// Pays the purchase asked for last, or one of the given payload.
    platform::StorePurchase Paid(std::string transactionId, std::string payload = {}) const {
        const auto& [productId, asking] = asked.back();
        return {transactionId, productId, payload.empty() ? asking : payload, "good:" + transactionId};
    }

    platform::StoreListener* listener = nullptr;
    std::vector<platform::StoreProduct> catalogue;
    bool ready = false;
    bool offersNothing = false;
    std::vector<std::pair<std::string, std::string>> asked;
    std::vector<std::string> confirmed;
    std::vector<std::string> fetched;
};
