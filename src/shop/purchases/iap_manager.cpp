/*
 * Takes real-money purchases from the click to the confirmation and keeps the catalogue that
 * prices are read from. BuyProduct stores a record and the purchase's details, then asks the
 * store; OnPurchaseComplete verifies the answer and either grants it on the spot through
 * GrantInProgress or leaves the record for the grant step. A fresh grant is confirmed a frame
 * later, and only if the save has had no trouble writing. One purchase runs at a time, and the
 * fields that describe it are its own until it ends. The catalogue comes from the store, with a
 * cache file and the game's table behind it.
 */
#include "shop/purchases/iap_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/config/table_store.h"
#include "data/currency/data_currency.h"
#include "data/remote/global_remote_config.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "engine/core/fresh_start.h"
#include "engine/io/files.h"
#include "events/popups/event_popup_listener.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "quests/achievements/achievement_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/dynamic_offers/dynamic_offer_purchaser.h"
#include "shop/purchases/iap_service_restore.h"
#include "shop/purchases/iap_utils.h"
#include "shop/purchases/purchase_record.h"
#include "support/ai_help_service_manager.h"
#include "ui/analytics/apps_flyer_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/message_box/message_box_data.h"
#include "ui/popups/popup_manager.h"

COMPONENT_FIELDS(IAPManager);

namespace {

constexpr float kIndicatorSeconds = 10;
// Gives the waiting box a popup name of its own, so HideProcessingMsgBox can take it down without
// naming the other message boxes.
constexpr char kProcessingSuffix[] = "purchase_processing_message";
constexpr char kCacheFile[] = "iap.json";

// Counts as on until the operator's configuration has been read.
bool processingBoxEnabled = true;
// Set once the store has answered. Without it RetryInitIAP would build an empty catalogue and mark
// the store as ready.
bool catalogueBuildRecorded = false;
const FreshStart::Keep atLaunch1{processingBoxEnabled, catalogueBuildRecorded};

// Gives a static empty list while the tables are not loaded, so callers loop without a null check
// and the reference stays valid.
const std::vector<IAPPack>& TablePacks() {
    static const std::vector<IAPPack> none;
    const Ref<GameConfigManager> config = GameConfigManager::Instance();
    return config && config->tableStore ? config->tableStore->iapPackCfg : none;
}

const IAPPack* TablePack(std::string_view productId) {
    for (const IAPPack& pack : TablePacks()) {
        if (pack.id == productId) return &pack;
    }
    return nullptr;
}

DataCurrency& Currency() {
    return *DataManager::GetDataCurrency();
}

std::string PriceText(float price) {
    return Strings::ToString(price);
}

// The cache is only a second source of prices, so a failure is logged and gives an empty one. A
// single bad entry drops them all: the catch returns a new map, not the half-filled one.
OrderedMap<std::string, IAPData> ReadCache() {
    OrderedMap<std::string, IAPData> cache;
    try {
        const std::optional<std::string> text = Files::TryRead(Files::DataPath(kCacheFile));
        if (!text || Strings::IsBlank(*text)) return cache;
        const Json file = Json::Parse(*text);
        for (const auto& [id, value] : file.Members()) cache[id] = FromJson<IAPData>(value);
    } catch (const std::exception& error) {
        Log::Warning(Format("LoadCacheData: {}", error.what()));
        return {};
    }
    return cache;
}

void WriteCache(const OrderedMap<std::string, IAPData>& catalogue) {
    // An empty catalogue is not written, so a start at which the store offers nothing leaves the
    // last known prices on disk.
    if (catalogue.empty()) return;
    Json file = Json::MakeObject();
    for (const auto& [id, data] : catalogue) file[id] = ToJson(data);
    try {
        Files::Write(Files::DataPath(kCacheFile), file.Write());
    } catch (const std::exception& error) {
        Log::Warning(Format("SaveIAPCacheData {}", error.what()));
    }
}

IAPData RecordOf(const platform::StoreProduct& product, std::string_view symbol) {
    return {
        .productId = product.id,
        .localizedPrice = product.localizedPrice,
        .isoCurrencyCode = product.isoCurrencyCode,
        .price = IAPUtils::FormatPrice(symbol, product.localizedPrice),
        .productName = IAPUtils::CutTitle(product.title),
    };
}

PurchaseFailureReason ReasonOf(platform::StoreFailure failure) {
    // Converts by number, so both enumerations must keep their values in step.
    return static_cast<PurchaseFailureReason>(static_cast<int>(failure));
}

platform::ProductKind KindOf(int type) {
    return type == 1   ? platform::ProductKind::NonConsumable
           : type == 2 ? platform::ProductKind::Subscription
                       : platform::ProductKind::Consumable;
}

// The lifetime revenue, in the buckets of the table.
void TrackingTotalSpent() {
    const TableGlobal& global = *GameConfigManager::Instance()->tableGlobal;
    if (global.enable_tracking_total_spent == 0) return;
    // A copy, because the table is shared and the search below needs ascending order.
    std::vector<int> thresholds = global.list_tracking_total_spent;
    if (thresholds.empty()) return;
    std::ranges::sort(thresholds);
    // Reports the highest threshold reached. With 10, 50 and 100, a total of 49.6 rounds to 50 and
    // sends lifetime_rev_50, while a total of 9 sends nothing.
    const int spent = static_cast<int>(std::nearbyint(Currency().TotalMoneySpent()));
    if (spent < thresholds.front()) return;
    int bucket = thresholds.front();
    for (const int threshold : thresholds) {
        if (threshold <= spent) bucket = threshold;
    }
    GameAnalyticManager::TrackEvent(Format("lifetime_rev_{}", bucket));
}

// Once up, it stays up until a fresh start, and ConfirmLater confirms nothing in that time.
bool saveTroubled = false;
// Whether the listener that sets it is on the preferences' trouble, which a fresh start takes it off.
bool watchingTrouble = false;
const FreshStart::Keep atLaunch2{saveTroubled, watchingTrouble};

}  // namespace

void IAPManager::OnTrackingPurchaseFinished() {
    TrackingTotalSpent();
    if (const Ref<IronSourceController> ads = IronSourceController::Instance()) ads->UpdateSegment();
    DynamicOfferPurchaser::ResetActiveDayCount();
}

namespace {

// The goods and their record are written by the commit of the granting frame, so the result is
// known only in the next one. If the write failed, the payment stays unconfirmed and the store can
// report it again. The id is taken by value because the routine outlives the caller's string.
Routine ConfirmLater(std::string transactionId) {
    co_await NextFrame();
    if (!saveTroubled) platform::Store::Get().Confirm(transactionId);
}

void WatchSaveTrouble() {
    // Several places ask for the watch; the exchange lets only the first call add the listener.
    if (std::exchange(watchingTrouble, true)) return;
    Prefs::Troubled().Add(Callback<Prefs::Trouble, const std::string&>(
        [](Prefs::Trouble trouble, const std::string&) { saveTroubled |= trouble == Prefs::Trouble::CannotWrite; }));
}

}  // namespace

void IAPManager::ConfirmWhenStored(const std::string& transactionId) {
    // The watch must be on before this frame's commit, or a write that fails there would go
    // unseen.
    WatchSaveTrouble();
    Routines::Start(nullptr, ConfirmLater(transactionId));
}

Ref<IAPManager> IAPManager::Instance() {
    // Makes the manager on first use, so a purchase does not depend on a scene that holds one.
    return Base::IsInstanced() ? Base::Instance() : Node::Create("IAPManager")->AddComponent<IAPManager>();
}

void IAPManager::OnDestroy() {
    // The store has had this object as its listener since Initialize and must let go of it before
    // it is destroyed.
    platform::Store::Get().Forget(this);
    Base::OnDestroy();
}

// --- Purchases ---

void IAPManager::BuyProduct(PurchasePack purchasePack, const std::string& id, const GameRewards& rewards,
                            const Action& onSucess, const Callback<PurchaseFailureReason>& onFail,
                            const std::string& code, bool buyInAppCount, float price, const Json& analytics,
                            const Json& giftAnalytics, const Json& additionalData) {
    if (id.empty()) return;
    if (!storeReady) {
        UIUtils::FailedToPurchase();
        // A caller that locked its button waits for a callback.
        onFail(PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    if (isProcessingPurchase) {
        // One purchase at a time; the waiting indicator covers the first.
        onFail(PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    // From here on the fields below belong to this purchase. StartFailed, OnPurchaseFailed and
    // GrantInProgress are the ends that lower the flag again.
    isProcessingPurchase = true;
    UIUtils::ShowLoadIndicator(kIndicatorSeconds, Bind([this] { ShowProcessingMsgBox(); }));

    productCode = code;
    gameRewards = rewards;
    purchaseSucessCb = onSucess;
    productPrice = price;
    productId = id;
    purchaseFailCb = onFail;
    enableBuyInAppCount = buyInAppCount;
    analyticData = analytics;
    giftAnalyticData = giftAnalytics;
    // The id goes to the store as the purchase's payload and comes back with the answer, which is
    // how OnPurchaseComplete finds this record, even when the fields here are long gone.
    purchaseId = PurchaseRecords::NewPurchaseId();
    // Recorded before the store is asked: if the game closes during the payment, the record still
    // knows which rewards are owed.
    PurchaseRecords::Put({
        .purchase_id = purchaseId,
        .purchase_pack = purchasePack,
        .product_id = id,
        .product_name = GetIAPData(id).productName,
        .rewards = rewards.HasReward() ? std::optional(rewards.config) : std::nullopt,
        .gift_analytic_data = giftAnalytics,
        .additional_data = additionalData,
    });

    // A ready store need not offer this product, since the catalogue leaves out what is not
    // available to purchase.
    if (!IsProductInited(id)) return StartFailed();
    platform::Store::Get().Purchase(id, purchaseId);
}

void IAPManager::StartFailed() {
    HideProcessingMsgBox();
    UIUtils::HideLoadIndicator();
    UIUtils::FailedToPurchase();
    // Copied before the fields are cleared and called last, so a callback that starts another
    // purchase finds the manager free and its new fields are not wiped.
    const Callback<PurchaseFailureReason> onFail = purchaseFailCb;
    // Nothing of this purchase may run later: a completion of it only waits for the grant step.
    gameRewards = {};
    analyticData = {};
    purchaseSucessCb = {};
    purchaseFailCb = {};
    isProcessingPurchase = false;
    onFail(PurchaseFailureReason::PurchasingUnavailable);
}

void IAPManager::OnPurchaseComplete(const platform::StorePurchase& purchase, bool inProgress) {
    // True only for the answer to the purchase that is running now. A payment approved late or
    // left from an earlier session carries another payload, or arrives while none is running.
    const bool ours =
        inProgress && isProcessingPurchase && purchase.payload == purchaseId && purchase.productId == productId;
    if (!platform::Store::Get().Verify(purchase)) {
        Log::Warning(Format("[IAPManager] The receipt of {} does not verify; nothing is granted", purchase.productId));
        // Only the running purchase has a caller waiting; a failure reported for any other payment
        // would end the wrong one.
        if (ours) OnPurchaseFailed(purchase.productId, platform::StoreFailure::Unknown);
        return;
    }
    // The transaction id is what keeps a payment from being granted twice, however often the store
    // reports it.
    if (const std::optional<PurchaseRecord> paid = PurchaseRecords::FindByTransaction(purchase.transactionId)) {
        // Reported again: granted already, or waiting for the grant step.
        if (paid->state == PurchaseState::Granted) platform::Store::Get().Confirm(purchase.transactionId);
        return;
    }
    // A payment whose payload matches no record gets a new one, which knows the product but no
    // rewards.
    PurchaseRecord record = PurchaseRecords::FindByPurchase(purchase.payload)
                                .value_or(PurchaseRecord{.purchase_id = PurchaseRecords::NewPurchaseId(),
                                                         .product_id = purchase.productId});
    record.transaction_id = purchase.transactionId;
    // Only a record still at Started is granted on the spot. All else waits for the grant step,
    // because no window with the right callback is open for it.
    if (!ours || record.state != PurchaseState::Started) {
        record.state = PurchaseState::AwaitingGrant;
        PurchaseRecords::Put(record);
        return;
    }
    record.state = PurchaseState::Granted;
    // The record is marked before the goods are handed out, so a repeated report of the same
    // transaction finds it Granted and adds nothing.
    PurchaseRecords::Put(record);
    GrantInProgress(purchase.transactionId);
}

void IAPManager::GrantInProgress(const std::string& transactionId) {
    const IAPData data = GetIAPData(productId);
    // The report prefers the store's full title; the catalogue's productName holds the shortened
    // one.
    const std::string* title = storeTitles.Find(productId);
    GameAnalyticManager::FBPurchase(data.localizedPrice.ToFloat(), data.isoCurrencyCode, data.productId,
                                    title ? *title : data.productName);
    GameAnalyticManager::TrackEvent("IAP_BUY_SUCCESS_CALLBACK");
    UIUtils::HideLoadIndicator();
    HideProcessingMsgBox();

    // The goods and the record that says they are paid are stored by this frame's one commit.
    if (gameRewards.HasReward()) {
        // Saved before the success callback, which may count on the goods being there: the piggy
        // bank's callback empties the bank and only displays the gems.
        GameUtils::SaveGameRewards(gameRewards, true, giftAnalyticData, CURRENCY_CHANGE_TYPE::PURCHASE);
    }
    // Taken out of the field before the call, so it cannot run a second time for this purchase.
    if (const Action onSuccess = std::exchange(purchaseSucessCb, nullptr)) {
        // What the buyer's window shows must not keep the payment from being confirmed: the goods are stored.
        try {
            onSuccess();
        } catch (const std::exception& error) {
            Log::Error(Format("The purchase's window failed to show it: {}", error.what()));
        }
        GameAnalyticManager::TrackEvent("IAP_BUY_SUCCESS_REWARD_CALLBACK");
    }
    TrackSuccess();
    // Lowered only after TrackSuccess, which reads the purchase's fields and then clears them.
    // Until then BuyProduct turns new purchases away, also those started inside the success
    // callback.
    isProcessingPurchase = false;
    ConfirmWhenStored(transactionId);
}

void IAPManager::TrackSuccess() {
    DataCurrency& currency = Currency();
    const std::string priceText = PriceText(productPrice);
    // Checked before the count goes up below; afterwards the first purchase would find 1 here and
    // go unreported.
    if (currency.BuyInAppCount() == 0) {
        GameAnalyticManager::TrackEvent("FIRST_PURCHASE", Json({{"product_id", productId}, {"price", priceText}}));
    }
    GameAnalyticManager::TrackEvent("BUY_INAPP_PURCHASE", analyticData.IsObject() ? analyticData : Json::MakeObject());
    if (enableBuyInAppCount) currency.SetBuyInAppCount(currency.BuyInAppCount() + 1);
    // Adds the price that the caller passed, not the store's localized one, whose currency depends
    // on the buyer.
    currency.SetTotalMoneySpent(currency.TotalMoneySpent() + productPrice);
    AchievementManager::PurcharseEvent();
    // Attribution gets only what the live catalogue holds. For other products GetIAPData would
    // answer from the cache or the table, which need not be what the buyer paid.
    if (!productId.empty() && IsProductInited(productId)) {
        if (const Ref<AppsFlyerManager> attribution = AppsFlyerManager::Instance()) {
            const IAPData data = GetIAPData(productId);
            attribution->TrackInAppPurchaseEvent(data.isoCurrencyCode, data.localizedPrice.ToText(), data.productId);
        }
    }
    if (!productCode.empty()) {
        GameAnalyticManager::TrackEvent("BUY_" + productCode, Json({{"product_id", productId}, {"price", priceText}}));
    }
    currency.SetLastBuyProductId(productId);
    // Only server time is kept as the time of purchase. Without it the field is blanked, not
    // filled from the device's clock.
    currency.SetLasTimeBuy(
        TimeUtils::useServerTime ? DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime()) : "");
    EventPopupListener::RaiseOnBuyInAppEvent();
    GameAnalyticManager::TrackEvent("TOTAL_MONEY_SPENT");

    gameRewards = {};
    purchaseSucessCb = {};
    enableBuyInAppCount = true;
    productPrice = 0;
    productCode.clear();
    analyticData = {};
    // Comes after the total was raised, since the revenue bucket is worked out from it.
    OnTrackingPurchaseFinished();
}

// Ends a purchase that the store refused or whose receipt did not verify. The state is cleared
// before the callback runs, so the callback may start a new purchase, and the message follows
// after it.
void IAPManager::OnPurchaseFailed(const std::string& failedProductId, platform::StoreFailure failure) {
    const PurchaseFailureReason reason = ReasonOf(failure);
    HideProcessingMsgBox();
    UIUtils::HideLoadIndicator();
    gameRewards = {};
    analyticData = {};
    // A payment approved later is paid by the grant step, never by a window that has closed.
    const Callback<PurchaseFailureReason> onFail = std::exchange(purchaseFailCb, nullptr);
    purchaseSucessCb = {};
    isProcessingPurchase = false;
    onFail(reason);
    ShowFailure(reason);

    GameAnalyticManager::TrackEvent("PURCHASE_FAIL", Json({
                                                         {"has_internet", GameUtils::HasInternet() ? 1 : 0},
                                                         {"product_id", failedProductId},
                                                         {"reason", EnumName(reason)},
                                                         {"location", GameUtils::InSceneMap() ? "MAP" : "GAMEPLAY"},
                                                         {"buy_iap_count", Currency().BuyInAppCount()},
                                                         {"can_make_payment", "0"},
                                                         {"os", "Android"},
                                                     }));
}

void IAPManager::ShowFailure(PurchaseFailureReason reason) {
    struct Message {
        PurchaseFailureReason reason;
        const char* title;
        const char* message;
    };
    static constexpr Message kMessages[] = {
        {PurchaseFailureReason::PurchasingUnavailable, "IAP/purchase_unavailable_title",
         "IAP/purchase_unavailable_reason"},
        {PurchaseFailureReason::ExistingPurchasePending, "IAP/existing_purchase_pending_title",
         "IAP/existing_purchase_pending_reason"},
        {PurchaseFailureReason::ProductUnavailable, "IAP/product_unavailable_title", "IAP/product_unavailable_reason"},
        {PurchaseFailureReason::PaymentDeclined, "IAP/payment_declined_tile", "IAP/payment_declined_reason"},
        {PurchaseFailureReason::DuplicateTransaction, "IAP/duplicate_transaction_title",
         "IAP/duplicate_transaction_reason"},
        {PurchaseFailureReason::Unknown, "IAP/unknown_title", "IAP/unknown_reason"},
    };
    // A cancelled purchase gets the plain notice, without the box and its support button. A reason
    // that is missing from the table above shows nothing, so a new one needs its own entry there.
    if (reason == PurchaseFailureReason::UserCancelled) return UIUtils::FailedToPurchase();
    for (const Message& message : kMessages) {
        if (message.reason != reason) continue;
        UIUtils::ShowMsgBox({
            .title = message.title,
            .message = message.message,
            .yesText = "IAP/purchase_failure_button",
            .noText = "UISetting/btn_support",
            .msgI18n_params = {{"reason", EnumName(reason)}},
            .chooseNo = [] { AIHelpServiceManager::ShowConversationWithConfig(); },
            .colorBtnRight = ColorType::Blue,
        });
        return;
    }
}

void IAPManager::ShowProcessingMsgBox() {
    if (!processingBoxEnabled) return;
    UIUtils::ShowMsgBox(
        {
            .title = "IAP/purchase_processing_title",
            .message = "IAP/purchase_processing_content",
            .yesText = "IAP/purchase_processing_button",
            .noText = "UISetting/btn_support",
            .chooseNo = [] { AIHelpServiceManager::ShowConversationWithConfig(); },
            .colorBtnRight = ColorType::Blue,
        },
        kProcessingSuffix);
}

void IAPManager::HideProcessingMsgBox() {
    if (const Ref<PopupManager> popups = PopupManager::Instance()) {
        popups->DestroyUIPopup(std::string(UIConstants::UIMsgBox) + kProcessingSuffix);
    }
}

// --- The catalogue ---

void IAPManager::InitProductPrice() {
    // The store is started once. A call before the tables are loaded would hand it an empty list
    // and use up that one start, so this belongs after the loading.
    if (storeStarted) return;
    storeStarted = true;
    // Payments can be reported as soon as the store runs, so the watch on the save is set up
    // first.
    WatchSaveTrouble();
    std::vector<platform::ProductDefinition> products;
    for (const IAPPack& pack : TablePacks()) {
        products.push_back(
            {pack.id, KindOf(pack.type), Decimal::FromFloat(pack.price), IAPUtils::ProductTitle(pack.id)});
    }
    platform::Store::Get().Initialize(std::move(products), this);
}

void IAPManager::OnStoreReady(const std::vector<platform::StoreProduct>& products) {
    // Kept so that RetryInitIAP can build the catalogue again without asking the store.
    storeProducts = products;
    catalogueBuildRecorded = true;
    BuildCatalogue();
}

void IAPManager::OnStoreFailed(const std::string& error) {
    // The store is not marked as ready here, so BuyProduct keeps refusing, and prices come from
    // the cache or the table.
    Log::Warning(
        Format("[IAPManager] InitializationFailureReason error {0} message {1}", "PurchasingUnavailable", error));
}

void IAPManager::BuildCatalogue() {
    // Must be up before the loop at the end, where IntializeNewProduct would otherwise queue the
    // ids again instead of fetching them.
    storeReady = true;
    dictIAPDatas = {};
    storeTitles = {};
    for (const platform::StoreProduct& product : storeProducts) {
        // A product left out here counts as not offered: BuyProduct refuses it, though GetIAPData
        // may still find a price for it elsewhere.
        if (!product.availableToPurchase) continue;
        const std::string symbol = IAPUtils::GetCurrencySymbol(product.isoCurrencyCode);
        // The last product's symbol remains, so the products are taken to share one currency.
        currency = symbol;
        dictIAPDatas[product.id] = RecordOf(product, symbol);
        storeTitles[product.id] = product.title;
    }
    WriteCache(dictIAPDatas);
    // Fetches what was asked for before the store was ready. Ids that the new catalogue already
    // holds return at once.
    for (const std::string& id : std::exchange(listProductNeedInit, {})) {
        IntializeNewProduct(id, &IAPManager::RaiseInitEvent, {});
    }
    isInited = true;
    RaiseInitEvent();
}

void IAPManager::RetryInitIAP() {
    if (catalogueBuildRecorded) BuildCatalogue();
}

void IAPManager::RaiseInitEvent() {
    onIAPEvent.Raise();
}

// Looks first in the store's live catalogue, then in the cache of an earlier session, then in the
// game's table with its price in dollars; an unknown id gives an empty record. A price can thus be
// shown before the store answers, but having one does not mean that the product can be bought:
// that is for IsProductInited to say.
IAPData IAPManager::GetIAPData(const std::string& id) {
    if (id.empty()) return {};
    if (const IAPData* live = dictIAPDatas.Find(id)) return *live;
    // Read once and kept even when empty, so a missing file is not tried again for each price.
    if (!dictCacheIAPData) dictCacheIAPData = ReadCache();
    if (const IAPData* cached = dictCacheIAPData->Find(id)) return *cached;
    if (const IAPPack* pack = TablePack(id)) {
        const Decimal price = Decimal::FromFloat(pack->price);
        return {.productId = id,
                .localizedPrice = price,
                .isoCurrencyCode = "USD",
                .price = IAPUtils::FormatPrice("$", price),
                .productName = "Unknown"};
    }
    return {};
}

bool IAPManager::IsProductInited(const std::string& id) {
    return !id.empty() && dictIAPDatas.Find(id) != nullptr;
}

// Adds one product to the catalogue after the start. For an id that is already there nothing is
// fetched and neither callback runs.
void IAPManager::IntializeNewProduct(const std::string& id, const Action& successCallBack,
                                     const Callback<PurchaseFailureReason>& failedCallBack) {
    if (id.empty() || IsProductInited(id)) return;
    if (!storeReady) {
        // Only the id is queued, and only once. Whoever asks this early learns of the product
        // through the init event.
        if (std::ranges::find(listProductNeedInit, id) == listProductNeedInit.end()) listProductNeedInit.push_back(id);
        return;
    }
    // A product outside the table has no known price and goes to the store with a default one; the
    // price shown later is the store's.
    const IAPPack* pack = TablePack(id);
    platform::Store::Get().FetchProduct(
        {id, platform::ProductKind::Consumable, pack ? Decimal::FromFloat(pack->price) : Decimal()},
        [id, successCallBack](const std::vector<platform::StoreProduct>& fetched) {
            for (const platform::StoreProduct& product : fetched) {
                if (product.id != id || !product.availableToPurchase) continue;
                dictIAPDatas[id] = RecordOf(product, IAPUtils::GetCurrencySymbol(product.isoCurrencyCode));
                storeTitles[id] = product.title;
                RaiseInitEvent();
            }
            WriteCache(dictIAPDatas);
            // Runs whenever the store has answered, also when the product was not among the
            // available ones, so a caller that needs it checks IsProductInited.
            successCallBack();
        },
        [failedCallBack](platform::StoreFailure failure) { failedCallBack(ReasonOf(failure)); });
}

void IAPManager::OnFireBaseGlobalRemoteConfigFetched(const GlobalRemoteConfig& config) {
    processingBoxEnabled = config.enable_processing_purchase_msgbox == 1;
    Velmora::Purchasing::IAPServiceRestore::Configure(config.enable_in_app_purchase_restore,
                                                      config.user_ids_off_restore);
}

void IAPManager::OnFinishedConfirming() {
    Velmora::Purchasing::IAPServiceRestore::RunWhenIdle();
}

Action IAPManager::CanAutoPop(const Action& nextAction) {
    // Built now, run later: the returned step asks whether restoring is enabled only when its turn
    // comes, because the remote configuration can arrive in between. When restoring is off, the
    // step goes straight to `nextAction`, so the chain of popups does not stall.
    const Action grant = Velmora::Purchasing::IAPServiceRestore::CanAutoPop(nextAction);
    return [grant, nextAction] {
        if (Velmora::Purchasing::IAPServiceRestore::IsEnabled()) return grant();
        nextAction();
    };
}
