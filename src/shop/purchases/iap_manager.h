#pragma once

#include "engine/engine.h"
#include "foundation/singletons/singleton_persistent.h"
#include "shop/purchases/iap_data.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "shop/purchases/purchase_pack.h"

struct GameRewards;
struct GlobalRemoteConfig;

// The one entry of every real-money purchase, and the price catalogue.
class IAPManager : public SingletonPersistent<IAPManager> {
    COMPONENT(IAPManager, SingletonPersistent<IAPManager>);

    // Makes the manager if no scene has.
    static Ref<IAPManager> Instance();

    // The caller grants the goods in `onSucess`. The three maps are JSON objects, or null.
    void BuyProduct(PurchasePack purchasePack, const std::string& productId, const GameRewards& gameRewards,
                    const Action& onSucess, const Callback<PurchaseFailureReason>& onFail,
                    const std::string& productCode, bool buyInAppCount, float productPrice,
                    const Json& analyticData = {}, const Json& giftAnalyticData = {}, const Json& additionalData = {});
    void InitProductPrice();
    static void OnFireBaseGlobalRemoteConfigFetched(const GlobalRemoteConfig& config);

    static IAPData GetIAPData(const std::string& productId);
    static Action CanAutoPop(const Action& nextAction);

    Json analyticData;

    static inline std::string currency = "USD";
    static inline Event<> onIAPEvent;
};
