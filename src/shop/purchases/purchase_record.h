#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/engine.h"
#include "shop/purchases/purchase_pack.h"

ENUM(PurchaseState, Started = 0, AwaitingGrant = 1, Granted = 2);

// One purchase that the entry started, kept on this device across restarts. Until the store has paid it, it is
// known by the entry's own id; from then on by the store's transaction id, which is paid once.
struct PurchaseRecord {
    std::string purchase_id;
    std::string transaction_id;
    PurchasePack purchase_pack = PurchasePack::None;
    std::string product_id;
    std::string product_name;
    std::optional<std::vector<GameRewardItem>> rewards;
    Json gift_analytic_data;
    Json additional_data;
    PurchaseState state = PurchaseState::Started;
    FIELDS(purchase_id, transaction_id, purchase_pack, product_id, product_name, rewards, gift_analytic_data,
           additional_data, state);

    bool HasRewards() const { return rewards && !rewards->empty(); }
};

// The purchase records, in the order they were started. They live in the device's own preferences, outside the
// save that is synced and that a player can edit, and are stored with the frame that changes them.
class PurchaseRecords {
public:
    static std::vector<PurchaseRecord> All();
    static std::optional<PurchaseRecord> FindByPurchase(std::string_view purchaseId);
    static std::optional<PurchaseRecord> FindByTransaction(std::string_view transactionId);
    // Adds the record, or replaces the one of the same purchase id.
    static void Put(const PurchaseRecord& record);
    // A new purchase id, unique on this device.
    static std::string NewPurchaseId();
    // Started records that never completed are dropped beyond this many, oldest first.
    static constexpr int kMaxStarted = 50;
};
