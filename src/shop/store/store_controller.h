/*
 * Declares the shop window and the state it shares with the code around it. Callers reach the open
 * window through Instance, which can be null, and check it before use. MoveToPage hands its tab to
 * OpenStoreTab, while a finished drag comes in through DirectionOf and then MoveBySwipeGesture.
 * Purchases enter by BuyProduct, with separate private handlers for success and failure. The
 * static flags belong to the class rather than to one window, so other classes can set them while
 * no shop is open.
 */
#pragma once

#include "data/config/table_store.h"
#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "ui/facade/store_type.h"
#include "ui/popups/ui_pop_windows.h"

class BoosterController;
class BundleController;
class IAPController;
class IAPItem;
class StoreBtn;
class StoreGiftController;
class UIHelper;
struct GameRewards;
// An enum class declared without a base has int underneath, so these enums can be held and passed
// by value here without their definitions. A definition with another base would no longer compile
// beside them.
enum class BOOST_TYPE;
enum class POPUP_SHOW_TYPE;
enum class PurchaseFailureReason;
namespace Qavi::Tools {
struct RouteSetup;
}

ENUM(SwipeDirection, Left, Right, Up, Down);

// The shop: gem packs, bundles and boosters on three tabs that change by button or swipe. Its rows buy through
// BuyProduct, which grants the goods as soon as the store reports them paid; the gift box after it only shows them.
class StoreController : public UIPopWindows {
    COMPONENT(StoreController, UIPopWindows);

    float FadeBlur() const override { return 0.85f; }
    void OnShow() override;
    void OnClickBtnClose() override;
    // A tap beside the shop does not close it.
    void OnClickBtnOutSide() override {}

    void OpenStoreTab(STORE_TYPE storeTab, bool showAll = false);
    // Paging leaves showAll off; a caller that wants it on has to use OpenStoreTab itself.
    void MoveToPage(STORE_TYPE type) { OpenStoreTab(type, false); }
    void MoveToNextPage();
    void MoveToPreviousPage();
    void MoveBySwipeGesture(SwipeDirection direction);
    // StoreGestureController passes the normalized drag, so only its direction arrives here, not
    // its length.
    static SwipeDirection DirectionOf(Vec2 drag);

    void SetPopupShowType(POPUP_SHOW_TYPE popupShowType);
    void BuyProduct(std::shared_ptr<Qavi::Tools::RouteSetup> routeSetup, const std::string& productId,
                    const GameRewards& gameRewards, float productPrice, const Json& analyticDatas,
                    const std::string& productCode);
    void BuyBoostTutorial(BOOST_TYPE type);
    void DisableSaleOffBoosts();
    void EnableSaleOffBoosts();
    void ShowOfferWallInfor();
    void HideOfferWallInfor();
    void UpdateMakePurchaseObject();
    void HideMakePurchaseObject();
    void OnClickBtnHelp();

    static Ref<StoreController> Instance();
    static void ResetRecommendTab();
    static Atlas GetCommonAtlas();
    static Sprite GetSprite(const std::string& name);
    static Sprite GetStoreSprite(const std::string& name);
    // For laying the gem rows out: reads the built-in layout, and writes the rows' layout to the log.
    void LoadJsonCfg();
    void ExportJson() const;

    Ref<UIHelper> uiOfferWallInfor;
    Ref<Node> makePurchaseDisableInter;
    std::vector<Ref<StoreBtn>> storeBtn;
    Ref<Node> redPointBundle;
    Ref<Node> redPointBoost;
    Ref<BoosterController> boosterController;
    Ref<BundleController> bundleController;
    Ref<IAPController> iapController;
    Ref<Node> iapItem;
    Ref<Node> boosterItem;
    Ref<Node> boosterItemCommingSoon;
    Ref<Node> headerButton;
    Ref<Button> btnHelp;
    Ref<StoreGiftController> storeGift;
    std::vector<Ref<IAPItem>> listIAPItem;
    // Empty until a table has been put in, so test it before reading.
    std::optional<TableStore> tableStore;

    bool buyIAP = false;
    int currentTab = 1;
    bool needCallAutoPopup = false;
    float timeDelayHide = 0.5f;
    float time_delay_boost = 0.56f;
    float time_delay_bundle = 0.5f;
    float time_delay_iap = 0.4f;
    bool justBuyInApp = false;
    POPUP_SHOW_TYPE popupShowType{};
    std::string buyProductId;

    // StoreGiftController clears this flag when the daily gift is claimed.
    static inline bool bundleRecommendTab = false;
    static inline bool boostRecommendTab = false;
    static inline bool openFromEventPopup = false;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBuySuccess(std::shared_ptr<Qavi::Tools::RouteSetup> route, const std::string& productId,
                      const GameRewards& rewards, const Json& analyticDatas);
    void OnBuyFailure(PurchaseFailureReason reason, const std::string& productId);
    void FinishClose();
    void CheckInifinitePopup();
    void RunAutoPopupIfAsked();
    void UpdateRedPoint();
    void Track(std::string_view event, Json extra) const;
    void PageWhenPulledPastItsEnd(const Ref<ScrollView>& list);

    bool closing = false;
    RoutineHandle redPointTimer;
    static inline Ref<StoreController> instance;
    // Must stay below the statics it lists: a static member's initializer can only name members
    // declared before it. A new static has to be added here by hand to be kept with the others.
    static inline const engine::FreshStart::Keep atLaunch{bundleRecommendTab, boostRecommendTab, openFromEventPopup,
                                                          instance};
};
