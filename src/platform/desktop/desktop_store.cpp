/*
 * Simulates an app store with prices, a purchase dialog and a ledger file of transactions.
 * Initialize reports the products and then any waiting payments. Purchase gets an answer from a
 * setting or the dialog, Answer writes the transaction to the ledger, and only then does the
 * listener hear of it. A paid transaction stays in the ledger until Confirm removes it, so a
 * payment the game did not finish handling is reported again at the next start. Receipts are keyed
 * hashes that Verify recomputes.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/crypto.h"
#include "engine/io/settings.h"
#include "platform/credentials.h"
#include "platform/desktop/later.h"
#include "platform/desktop/storage.h"
#include "platform/dialogs.h"
#include "platform/store.h"

namespace platform {
namespace {

using namespace engine;

// Each entry holds the code, the amount for one US dollar and the number of decimals in a price.
// The rates are text so that Decimal can read them without binary rounding. The first entry must
// stay USD, because ChosenCurrency falls back to it.
constexpr StoreCurrency kCurrencies[] = {
    {"USD", "1", 2},    {"EUR", "0.92", 2},  {"GBP", "0.79", 2}, {"CAD", "1.36", 2},  {"AUD", "1.52", 2},
    {"NZD", "1.64", 2}, {"CHF", "0.88", 2},  {"SEK", "10.5", 2}, {"NOK", "10.6", 2},  {"DKK", "6.9", 2},
    {"PLN", "4.0", 2},  {"CZK", "23", 2},    {"HUF", "360", 0},  {"RON", "4.6", 2},   {"TRY", "32", 2},
    {"RUB", "92", 2},   {"UAH", "39", 2},    {"ILS", "3.7", 2},  {"INR", "83", 2},    {"JPY", "150", 0},
    {"KRW", "1350", 0}, {"CNY", "7.2", 2},   {"HKD", "7.8", 2},  {"TWD", "32", 0},    {"SGD", "1.35", 2},
    {"MYR", "4.7", 2},  {"IDR", "15800", 0}, {"PHP", "56", 2},   {"VND", "24500", 0}, {"BRL", "5.0", 2},
    {"MXN", "17", 2},   {"ARS", "850", 2},   {"CLP", "950", 0},  {"COP", "3900", 0},  {"PEN", "3.7", 2},
    {"ZAR", "18.5", 2}, {"KZT", "450", 2},
};

constexpr std::string_view kLedger = "store.json";
constexpr std::string_view kReceiptKey = "store_receipt_key";

// A purchase as the store keeps it, on its own side, until the game confirms it.
struct Transaction {
    std::string id;
    std::string productId;
    std::string payload;
    // "pending" waits for approval; "paid" waits for the game's confirmation.
    std::string state;
};

const StoreCurrency& ChosenCurrency() {
    // Trimmed and upper-cased, so " eur " finds EUR. An empty setting means US dollars without a
    // warning.
    const std::string code = Strings::ToUpper(Strings::Trim(Settings::Get("store_currency")));
    for (const StoreCurrency& currency : kCurrencies) {
        if (currency.code == code) return currency;
    }
    if (!code.empty()) Log::Warning(Format("The simulated store has no prices in {}; it uses US dollars", code));
    return kCurrencies[0];
}

// A product sells under the name that the game lists for it, as "40 Gems (Velmora)", the app's name after it as a
// store writes it; one without a name reads as its id, "gems_40" as "Gems 40 (Velmora)".
std::string TitleOf(const ProductDefinition& product) {
    std::string title = product.title;
    if (title.empty()) {
        title = Strings::Replace(product.id, "_", " ");
        // Only a first letter from a to z is raised: "daily_deal" reads as "Daily deal". The range
        // check leaves digits and the bytes of other scripts alone.
        if (!title.empty() && title[0] >= 'a' && title[0] <= 'z') title[0] = static_cast<char>(title[0] - 'a' + 'A');
    }
    return Format("{} ({})", title, Settings::Get("product_name"));
}

class DesktopStore final : public Store, public Object {
public:
    void Initialize(std::vector<ProductDefinition> definitions, StoreListener* listener) override {
        listener_ = listener;
        definitions_ = std::move(definitions);
        Later(this, [this] {
            // The listener may have been forgotten since the call; the store then stays not ready.
            if (!listener_) return;
            ready_ = true;
            // Products come before waiting payments, so the listener knows what is sold when a
            // payment for it arrives.
            listener_->OnStoreReady(Products(definitions_));
            ReportWaiting();
        });
    }

    void Forget(const StoreListener* listener) override {
        // Only the current listener can detach itself. An old one that leaves after a new one was
        // registered must not cut the new one off.
        if (listener_ == listener) listener_ = nullptr;
    }

    bool IsReady() const override { return ready_; }

    void Purchase(const std::string& productId, const std::string& payload) override {
        // One purchase is asked about at a time; a second fails at once and leaves the first
        // untouched.
        if (asking_) return Fail(productId, StoreFailure::ExistingPurchasePending);
        const ProductDefinition* product = Find(productId);
        if (!ready_ || !product) return Fail(productId, StoreFailure::ProductUnavailable);
        // Set only after the checks above, since their failures do not pass through Answer, which
        // clears it.
        asking_ = true;
        const std::string preset = Strings::ToLower(Strings::Trim(Settings::Get("store_answer")));
        const bool known = preset == "buy" || preset == "cancel" || preset == "decline" || preset == "pending";
        // A misspelt answer asks rather than pays.
        if (!preset.empty() && !known)
            Log::Warning(Format("store_answer \"{}\" is no answer; the dialog asks", preset));
        if (known) {
            // The flag stays set until this runs, so a preset answer blocks a second purchase just
            // as an open dialog does.
            Later(this, [this, productId, payload, preset] { Answer(productId, payload, preset); });
            return;
        }
        // Priced here and copied into the message, so the dialog does not depend on the product
        // pointer, which a later FetchProduct could invalidate.
        const StoreProduct priced = Products({*product}).front();
        const StoreCurrency& currency = ChosenCurrency();
        Dialogs::Show(
            {
                .title = "Simulated purchase",
                .message = Format("Simulated purchase: no money is charged.\n{}\n{} {}", priced.title,
                                  FormatPriceNumber(priced.localizedPrice), currency.code),
                .positive = "Buy",
                .negative = "Cancel",
                .third = "Decline",
                .fourth = "Leave pending",
            },
            [this, productId, payload](const DialogAnswer& answer) {
                using Choice = DialogAnswer::Button;
                // Any other result than these three buttons counts as a cancellation, so nothing
                // is bought by default.
                const char* choice = answer.button == Choice::Positive ? "buy"
                                     : answer.button == Choice::Third  ? "decline"
                                     : answer.button == Choice::Fourth ? "pending"
                                                                       : "cancel";
                Answer(productId, payload, choice);
            });
    }

    void FetchProduct(const ProductDefinition& product, Fetched onFetched, FetchFailed onFailed) override {
        if (!ready_) {
            Later(this, [onFailed] { onFailed(StoreFailure::PurchasingUnavailable); });
            return;
        }
        // Remembered so that Purchase can find the product afterwards. A definition already listed
        // under this id is kept as it is.
        if (!Find(product.id)) definitions_.push_back(product);
        const std::vector<StoreProduct> fetched = Products({product});
        Later(this, [onFetched, fetched] { onFetched(fetched); });
    }

    void Confirm(const std::string& transactionId) override {
        std::vector<Transaction> ledger = ReadLedger();
        // A pending transaction is kept even if its id is given, because it has not been paid yet.
        // An unknown id removes nothing.
        std::erase_if(ledger, [&](const Transaction& t) { return t.id == transactionId && t.state == "paid"; });
        WriteLedger(ledger);
    }

    bool Verify(const StorePurchase& purchase) const override {
        // The receipt covers the transaction id, product id and payload, so a change to any of
        // them makes the comparison fail. An empty receipt is refused before anything is computed.
        return !purchase.receipt.empty() && purchase.receipt == Receipt(purchase);
    }

private:
    std::vector<StoreProduct> Products(const std::vector<ProductDefinition>& definitions) const {
        const StoreCurrency& currency = ChosenCurrency();
        const Decimal rate = Decimal::FromText(currency.rate);
        std::vector<StoreProduct> products;
        for (const ProductDefinition& definition : definitions) {
            // Reference prices are in US dollars, as USD has the rate 1. A price of 4.99 gives
            // 4.99 × 0.92 = 4.5908, so 4.59 in EUR, and 4.99 × 360 = 1796.4, so 1796 in HUF, which
            // has no decimals. A product priced at zero is listed but marked as not available.
            products.push_back({
                .id = definition.id,
                .availableToPurchase = definition.referencePrice > Decimal(0),
                .localizedPrice = (definition.referencePrice * rate).Rounded(currency.decimals),
                .isoCurrencyCode = std::string(currency.code),
                .title = TitleOf(definition),
            });
        }
        return products;
    }

    // The pointer leads into definitions_ and holds only until that list changes.
    const ProductDefinition* Find(std::string_view productId) const {
        for (const ProductDefinition& definition : definitions_) {
            if (definition.id == productId) return &definition;
        }
        return nullptr;
    }

    void Fail(const std::string& productId, StoreFailure reason) {
        Later(this, [this, productId, reason] {
            if (listener_) listener_->OnPurchaseFailed(productId, reason);
        });
    }

    void Answer(const std::string& productId, const std::string& payload, const std::string& choice) {
        // Cleared first, so that each outcome below, failures included, allows the next purchase.
        asking_ = false;
        if (choice == "cancel") return Fail(productId, StoreFailure::UserCancelled);
        if (choice == "decline") return Fail(productId, StoreFailure::PaymentDeclined);
        // Any choice but "pending" becomes a paid transaction here, so Purchase must pass on only
        // the known words.
        const Transaction transaction{NewTransactionId(), productId, payload, choice == "pending" ? "pending" : "paid"};
        // The store's own side stores the payment before it tells the game, as a real one would.
        std::vector<Transaction> ledger = ReadLedger();
        ledger.push_back(transaction);
        // A payment that the store could not record is not taken.
        if (!WriteLedger(ledger)) return Fail(productId, StoreFailure::Unknown);
        // The game is told that the purchase failed as pending, but the ledger keeps it. It can
        // become paid at a later start, through ReportWaiting.
        if (transaction.state == "pending") return Fail(productId, StoreFailure::ExistingPurchasePending);
        Later(this, [this, transaction] {
            // If the listener has gone, the paid entry is still in the ledger and is reported at
            // the next start. The true marks a purchase made just now; ReportWaiting passes false.
            if (listener_) listener_->OnPurchaseComplete(Signed(transaction), true);
        });
    }

    // At each start every payment not yet confirmed is reported again. One left pending stays so until the store
    // settles it (`store_pending`: "approve" or "decline"), as a real store's approval comes from outside the game.
    void ReportWaiting() {
        std::vector<Transaction> ledger = ReadLedger();
        const std::string settle = Strings::ToLower(Strings::Trim(Settings::Get("store_pending")));
        if (settle == "decline") std::erase_if(ledger, [](const Transaction& t) { return t.state == "pending"; });
        if (settle == "approve") {
            for (Transaction& transaction : ledger) transaction.state = "paid";
        }
        // The settled states are saved before anything is reported, so a Confirm made during the
        // loop finds its transaction as "paid" in the file.
        WriteLedger(ledger);
        // The loop runs over a local copy, so a Confirm from the listener can rewrite the file
        // meanwhile. The listener is tested each time because it may call Forget while handling a
        // payment.
        for (const Transaction& transaction : ledger) {
            if (transaction.state == "paid" && listener_) listener_->OnPurchaseComplete(Signed(transaction), false);
        }
        if (listener_) listener_->OnFinishedConfirming();
    }

    StorePurchase Signed(const Transaction& transaction) const {
        StorePurchase purchase{transaction.id, transaction.productId, transaction.payload, ""};
        // Computed last, from the three fields filled in above. The ledger holds no receipt, so
        // each report signs the transaction anew.
        purchase.receipt = Receipt(purchase);
        return purchase;
    }

    std::string Receipt(const StorePurchase& purchase) const {
        std::string key = Credentials::Get().Read(kReceiptKey);
        if (key.empty()) {
            // The key is made on first use, 32 random bytes written as 64 hex digits, and then
            // stored. It has to persist: with a new key, receipts given out earlier would no
            // longer verify.
            key = Strings::ToHex(Crypto::RandomBytes(32));
            Credentials::Get().Write(kReceiptKey, key);
        }
        // The line breaks keep the fields apart; without them "ab" and "c" would sign the same
        // text as "a" and "bc".
        const std::string signedText =
            Format("{}\n{}\n{}", purchase.transactionId, purchase.productId, purchase.payload);
        return Strings::ToHex(Crypto::HmacSha256(key, signedText));
    }

    std::string NewTransactionId() { return "SIM." + Strings::ToUpper(Crypto::NewUuid()); }

    std::vector<Transaction> ReadLedger() const {
        std::vector<Transaction> ledger;
        const std::optional<std::string> text = Files::TryRead(Files::DataPath(kLedger));
        // A missing or blank file is an empty ledger and no cause for a warning.
        if (!text || Strings::IsBlank(*text)) return ledger;
        try {
            const Json file = Json::Parse(*text);
            for (const Json& entry : file["transactions"].Items()) {
                ledger.push_back({entry["id"].AsString(), entry["product_id"].AsString(), entry["payload"].AsString(),
                                  entry["state"].AsString()});
            }
        } catch (const JsonError&) {
            Log::Warning(Format("Ignoring {}, which is damaged", kLedger));
        }
        return ledger;
    }

    // Replaces the whole file, so callers must read the ledger, change it and pass back the full
    // list. Answer relies on the result: false means that the payment was not recorded.
    bool WriteLedger(const std::vector<Transaction>& ledger) const {
        Json transactions = Json::MakeArray();
        for (const Transaction& t : ledger) {
            transactions.Append(
                {{"id", t.id}, {"product_id", t.productId}, {"payload", t.payload}, {"state", t.state}});
        }
        Json file = Json::MakeObject();
        file["transactions"] = std::move(transactions);
        try {
            Files::Write(Files::DataPath(kLedger), file.Write(true));
            return true;
        } catch (const IoError& error) {
            Log::Warning(error.what());
            return false;
        }
    }

    // Not owned. A listener must call Forget before it is destroyed, since callbacks use this
    // pointer later.
    StoreListener* listener_ = nullptr;
    std::vector<ProductDefinition> definitions_;
    bool ready_ = false;
    bool asking_ = false;
};

}  // namespace

std::unique_ptr<Store> Store::MakeDesktop() {
    return std::make_unique<DesktopStore>();
}

std::span<const StoreCurrency> DesktopStoreCurrencies() {
    // The span points at a constant table that lives as long as the program, so callers may keep
    // it.
    return kCurrencies;
}

}  // namespace platform
