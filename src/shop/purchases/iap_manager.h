#pragma once

#include "data/rewards/game_rewards.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "platform/store.h"
#include "shop/purchases/iap_data.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "shop/purchases/purchase_pack.h"

struct GlobalRemoteConfig;

// The one entry of every real-money purchase, and the price catalogue.
//
// The goods are the `gameRewards` passed to BuyProduct, and the entry grants them itself, in the frame in which the
// store reports the purchase paid, together with the record that says so: a kill loses nothing and pays nothing
// twice. `onSucess` runs in that same frame after the grant, and only shows it (a gift box opened with
// `addImmediately = false`) and does the window's own bookkeeping. Goods that are not rewards are the caller's to
// store in `onSucess`, which is the same frame.
class IAPManager : public SingletonPersistent<IAPManager>, public platform::StoreListener {
    COMPONENT(IAPManager, SingletonPersistent<IAPManager>);

    // Makes the manager if no scene has.
    static Ref<IAPManager> Instance();

    // An empty product id does nothing. With the store not ready, the purchase-cancelled window opens and `onFail`
    // runs with PurchasingUnavailable, so that a caller that locked a button is released. The maps are JSON
    // objects, or null.
    void BuyProduct(PurchasePack purchasePack, const std::string& productId, const GameRewards& gameRewards,
                    const Action& onSucess, const Callback<PurchaseFailureReason>& onFail,
                    const std::string& productCode, bool buyInAppCount, float productPrice,
                    const Json& analyticData = {}, const Json& giftAnalyticData = {}, const Json& additionalData = {});
    void SetAnalyticData(const Json& data) { analyticData = data; }
    void ResetProcessingPurchase() { isProcessingPurchase = false; }
    bool IsProcessingPurchase() const { return isProcessingPurchase; }
    void ShowProcessingMsgBox();
    static void HideProcessingMsgBox();

    // Connects the store once, at boot.
    void InitProductPrice();
    static void OnFireBaseGlobalRemoteConfigFetched(const GlobalRemoteConfig& config);

    // Never an empty answer for a product that the table lists: the store's price, else the last run's, else the
    // table's in US dollars.
    static IAPData GetIAPData(const std::string& productId);
    // Adds a product that the table does not list.
    void IntializeNewProduct(const std::string& productId, const Action& successCallBack,
                             const Callback<PurchaseFailureReason>& failedCallBack);
    static bool IsProductInited(const std::string& productId);
    void RetryInitIAP();
    static void RaiseInitEvent();
    static bool IsInited() { return isInited; }

    // The grant step of the map's chain: pays what was paid for and never granted.
    static Action CanAutoPop(const Action& nextAction);
    // The tracking that follows every booked purchase: the revenue bucket, the ad segment, the purchaser offer.
    static void OnTrackingPurchaseFinished();
    // Lets the store forget a granted purchase once the frame that stored the grant has ended. After a failed write
    // of the save nothing more is confirmed in this run: the next start confirms what the save then holds as granted.
    static void ConfirmWhenStored(const std::string& transactionId);

    Json analyticData;

    // The currency symbol of the store's prices; "$" until the store has priced a product.
    static inline std::string currency = "$";
    using OnIAPEvent = Event<>;
    static inline OnIAPEvent onIAPEvent;

    // platform::StoreListener
    void OnStoreReady(const std::vector<platform::StoreProduct>& products) override;
    void OnStoreFailed(const std::string& error) override;
    void OnPurchaseComplete(const platform::StorePurchase& purchase, bool inProgress) override;
    void OnPurchaseFailed(const std::string& productId, platform::StoreFailure reason) override;
    void OnFinishedConfirming() override;

protected:
    void OnDestroy() override;

private:
    void BuildCatalogue();
    void StartFailed();
    void GrantInProgress(const std::string& transactionId);
    void TrackSuccess();
    void ShowFailure(PurchaseFailureReason reason);

    std::string productId;
    std::string productCode;
    std::string purchaseId;
    GameRewards gameRewards;
    Action purchaseSucessCb;
    Callback<PurchaseFailureReason> purchaseFailCb;
    float productPrice = 0;
    bool enableBuyInAppCount = true;
    Json giftAnalyticData;
    bool isProcessingPurchase = false;
    bool storeStarted = false;
    std::vector<platform::StoreProduct> storeProducts;
    std::vector<std::string> listProductNeedInit;

    static inline bool isInited = false;
    static inline bool storeReady = false;
    static inline OrderedMap<std::string, IAPData> dictIAPDatas;
    // The store's own titles, whole, for the social network's purchase log.
    static inline OrderedMap<std::string, std::string> storeTitles;
    static inline std::optional<OrderedMap<std::string, IAPData>> dictCacheIAPData;
    static inline const engine::FreshStart::Keep atLaunch{currency,     onIAPEvent,  isInited,        storeReady,
                                                          dictIAPDatas, storeTitles, dictCacheIAPData};
};
