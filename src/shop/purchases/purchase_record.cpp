/*
 * Keeps the purchase records as one JSON text in the device's preferences. A change reads the
 * whole list, alters it and writes it back through Store, which also trims it. Callers get copies,
 * so an edited record lasts only once it is given to Put.
 */
#include "shop/purchases/purchase_record.h"

#include "engine/io/crypto.h"

namespace {

// Outside the save's categories, so that neither a sync nor a restored save brings records of another device.
constexpr char kRecordsKey[] = "iap_purchase_records";
constexpr char kSequenceKey[] = "iap_purchase_sequence";
constexpr int kMaxGranted = 100;

void Store(std::vector<PurchaseRecord> records) {
    // The oldest records that can no longer matter go first.
    for (const PurchaseState state : {PurchaseState::Started, PurchaseState::Granted}) {
        const int keep = state == PurchaseState::Started ? PurchaseRecords::kMaxStarted : kMaxGranted;
        int count = static_cast<int>(std::ranges::count(records, state, &PurchaseRecord::state));
        // With 52 Started records and 50 to keep, count runs 52, 51, 50, so the first two go.
        // AwaitingGrant is not in the loop, so a record in that state is not dropped here.
        std::erase_if(records, [&](const PurchaseRecord& record) { return record.state == state && count-- > keep; });
    }
    Prefs::SetString(kRecordsKey, WriteJson(records));
}

}  // namespace

std::vector<PurchaseRecord> PurchaseRecords::All() {
    const std::string text = Prefs::GetString(kRecordsKey);
    if (text.empty()) return {};
    try {
        return ParseJson<std::vector<PurchaseRecord>>(text);
    } catch (const JsonError& error) {
        Log::Error(Format("The purchase records do not read: {}", error.what()));
        return {};
    }
}

std::optional<PurchaseRecord> PurchaseRecords::FindByPurchase(std::string_view purchaseId) {
    for (const PurchaseRecord& record : All()) {
        if (!purchaseId.empty() && record.purchase_id == purchaseId) return record;
    }
    return std::nullopt;
}

std::optional<PurchaseRecord> PurchaseRecords::FindByTransaction(std::string_view transactionId) {
    for (const PurchaseRecord& record : All()) {
        // A record can still lack its transaction id, so an empty one must match nothing.
        if (!transactionId.empty() && record.transaction_id == transactionId) return record;
    }
    return std::nullopt;
}

void PurchaseRecords::Put(const PurchaseRecord& record) {
    std::vector<PurchaseRecord> records = All();
    // Replacing in place keeps the order of starting, which the trimming in Store relies on.
    const auto same = std::ranges::find(records, record.purchase_id, &PurchaseRecord::purchase_id);
    if (same != records.end()) {
        *same = record;
    } else {
        records.push_back(record);
    }
    Store(std::move(records));
}

std::string PurchaseRecords::NewPurchaseId() {
    const int sequence = Prefs::GetInt(kSequenceKey) + 1;
    // The counter is stored before the id is handed out, so the next call gets another number even
    // if no record is put.
    Prefs::SetInt(kSequenceKey, sequence);
    return Format("{}-{}", sequence, Strings::ToHex(Crypto::RandomBytes(4)));
}
