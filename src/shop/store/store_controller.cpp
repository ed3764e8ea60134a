/*
 * Runs the shop window: one live instance with three tabs, their purchases and the way out. Awake
 * wires the tab buttons and swipes, OnShow picks the first tab from the arguments, and
 * OpenStoreTab sets up a tab's content when it is first needed. Purchases go through BuyProduct,
 * whose result comes back to OnBuySuccess or OnBuyFailure; a success also sets flags that the
 * close reads. Closing takes two steps: OnClickBtnClose disposes the tabs and starts a delay, and
 * FinishClose then shuts the window and decides what follows.
 */
#include "shop/store/store_controller.h"

#include <memory>

#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/resource_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/store_item_cfg.h"
#include "data/config/table_global.h"
#include "data/rewards/game_rewards.h"
#include "data/rules/game_utils.h"
#include "engine/io/resources.h"
#include "foundation/routines/mono_extensions.h"
#include "level/booster_shop/booster_controller.h"
#include "level/booster_shop/booster_item.h"
#include "level/booster_shop/booster_sales_manager.h"
#include "server/api/api_handler.h"
#include "server/player/player_requests.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/ads/tapjoy_controller.h"
#include "shop/ads/watch_ad_manager.h"
#include "shop/feedback/ui_buy_feed_back.h"
#include "shop/purchases/iap_manager.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "shop/purchases/purchase_unicorn_controller.h"
#include "shop/store/bundle_controller.h"
#include "shop/store/iap_controller.h"
#include "shop/store/iap_item.h"
#include "shop/store/store_args.h"
#include "shop/store/store_btn.h"
#include "shop/store/store_gift_controller.h"
#include "social/mail/email_gift_code_manager.h"
#include "support/ai_help_service_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/effects/effect_utils.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/map_view/map_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_show_type.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "ui/widgets/ui_helper.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(StoreController, uiOfferWallInfor, makePurchaseDisableInter, storeBtn, Optional(redPointBundle),
                 redPointBoost, boosterController, bundleController, iapController, iapItem, boosterItem,
                 boosterItemCommingSoon, headerButton, btnHelp, Optional(storeGift), time_delay_boost,
                 time_delay_bundle, time_delay_iap);

namespace {

constexpr float kRedPointSeconds = 2;
constexpr float kAutoCollectSeconds = 0.6f;
constexpr char kHelpFaq[] = "96";

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

// Serves as the gift box's claim callback and touches no shop members, so it does not need the
// window to be there. Feedback comes first; mail is opened only when no feedback is due.
void AfterPurchase() {
    if (UIBuyFeedBack::NeedOpenBuyFeedBack()) {
        PopupManager::Open(UIConstants::UIBuyFeedBack, {}, PurchaseUnicornController::CheckShowUnicornPopup([] {}));
    } else if (EmailGiftCodeManager::CanAutoPopupEmail()) {
        EmailGiftCodeManager::OpenPopupEmail();
    }
}

}  // namespace

Ref<StoreController> StoreController::Instance() {
    return instance;
}

void StoreController::Awake() {
    // One shop at a time: a second one goes at once.
    if (instance && instance.Get() != this) {
        Destroy(node());
        return;
    }
    instance = this;
    Base::Awake();
    for (const Ref<StoreBtn>& tab : storeBtn) {
        const STORE_TYPE type = tab->type;
        WireButton(tab->btnTab, this, [this, type] { OpenStoreTab(type, false); });
    }
    WireButton(btnHelp, this, &StoreController::OnClickBtnHelp);
    if (iapController) PageWhenPulledPastItsEnd(iapController->scrollRect);
    if (bundleController) PageWhenPulledPastItsEnd(bundleController->scrollItem);
    if (boosterController) PageWhenPulledPastItsEnd(boosterController->scrollRect);
}

// A tab's list covers the tab area and takes its drags. A swipe across the list pages the tabs where the list cannot
// take it: sideways on a list that scrolls up and down, and past the end of one that scrolls sideways (or is too short
// to scroll).
void StoreController::PageWhenPulledPastItsEnd(const Ref<ScrollView>& list) {
    if (!list) return;
    // Both handlers share this value: the start of a drag writes it and the end reads it, long
    // after this method has returned.
    auto stretchAtStart = std::make_shared<float>(0.f);
    list->onBeginDrag.Add(this, [list, stretchAtStart] { *stretchAtStart = list->Stretch().x; });
    list->onEndDrag.Add(this, [this, list, stretchAtStart] {
        const SwipeDirection direction = DirectionOf(list->LastDrag().Normalized());
        if (direction != SwipeDirection::Left && direction != SwipeDirection::Right) return;
        constexpr float kPull = 40;
        // Only the stretch added by this drag counts, as the list may already be stretched when it
        // begins. Going from 10 to 55 is a pull of 45 and turns the page; from 10 to 45 is 35 and
        // does not. A list that does not scroll sideways skips this test.
        const float pulled = list->Stretch().x - *stretchAtStart;
        if (list->horizontal && std::abs(pulled) < kPull) return;
        MoveBySwipeGesture(direction);
    });
}

void StoreController::OnShow() {
    Base::OnShow();
    // Cleared here so that a window shown again can be swiped and closed again.
    closing = false;
    if (const Ref<UITopbarManager> topBar = UITopbarManager::Instance()) {
        topBar->ShowTopbarMap(1);
        topBar->ShowTopBarCustom(/*showGem=*/true, /*showCoin=*/false, /*showHeart=*/false, /*allBoost=*/false,
                                 /*blockClick=*/true, /*addGem=*/false, /*addToLists=*/true, -1, true);
    }
    node().SetPivot({0.5f, 0.5f});
    node().Stretch();
    headerButton->SetActive(true);
    const StoreArgs* opened = FindArgs<StoreArgs>();
    // Opened without arguments, the shop starts on the bundle tab. With arguments it uses their
    // tab, which StoreArgs itself defaults to IAP.
    OpenStoreTab(opened ? opened->storeTab : STORE_TYPE::BUNDLE, opened && opened->showAll);
    UpdateRedPoint();
    if (storeGift) {
        storeGift->Init(this);
        storeGift->UpdateGiftState();
    }
    if (const Ref<MapView> map = MapView::Instance()) map->SetMapOverlay(false);
    // OnDisable and OnDestroy take this callback away again, so it does not stay behind when the
    // window goes.
    TapjoyController::Instance()->SetOfferWallCallBack(TapjoyController::CanAutoPopup([] {}));
}

void StoreController::OnDisable() {
    redPointTimer.Stop();
    if (TapjoyController::IsInstanced()) TapjoyController::Instance()->SetOfferWallCallBack({});
    Base::OnDisable();
}

void StoreController::OnDestroy() {
    // A second shop turned away in Awake is destroyed too, and must not clear the pointer to the
    // first.
    if (instance.Get() == this) {
        instance = nullptr;
        if (TapjoyController::IsInstanced()) TapjoyController::Instance()->SetOfferWallCallBack({});
    }
    Base::OnDestroy();
}

// Each known type switches its own controller on and the other two off. IsInit decides whether a
// tab is set up or reused. showAll matters only to the bundle tab, which takes it through Init the
// first time and through OnShowMore after that.
void StoreController::OpenStoreTab(STORE_TYPE storeTab, bool showAll) {
    std::string position;
    switch (storeTab) {
        case STORE_TYPE::IAP:
            boosterController->SetActive(false);
            bundleController->SetActive(false);
            iapController->SetActive(true);
            if (!iapController->IsInit) {
                iapController->Init(this);
                iapController->InitItem();
            }
            iapController->PlayAnimShow();
            position = "TA";
            break;
        case STORE_TYPE::BUNDLE:
            boosterController->SetActive(false);
            iapController->SetActive(false);
            bundleController->SetActive(true);
            if (!bundleController->IsInit) {
                bundleController->Init(this, showAll);
            } else if (showAll) {
                bundleController->OnShowMore();
            }
            bundleController->ResetScroll();
            UpdateMakePurchaseObject();
            position = "TC";
            break;
        case STORE_TYPE::BOOSTER:
            boosterController->SetActive(true);
            bundleController->SetActive(false);
            iapController->SetActive(false);
            if (boosterController->IsInit) {
                boosterController->ResetScrollView();
            } else {
                boosterController->Init(this);
                boosterController->InitItem();
            }
            boosterController->UpdateSalesBooster();
            HideMakePurchaseObject();
            position = "TB";
            break;
        default:
            break;
    }
    for (const Ref<StoreBtn>& tab : storeBtn) {
        if (tab->type == storeTab) {
            tab->OnSelect();
        } else {
            tab->OnDeSelect();
        }
    }
    // Kept as a number so that page moves can step by one; the paging order is therefore the order
    // of STORE_TYPE's values.
    currentTab = static_cast<int>(storeTab);
    GameAnalyticManager::TrackPosition(position);
}

void StoreController::MoveToNextPage() {
    // Pages run from 0 to 2 and do not wrap around: 0 and 1 step forward, 2 stays.
    if (currentTab <= 1) MoveToPage(static_cast<STORE_TYPE>(currentTab + 1));
}

void StoreController::MoveToPreviousPage() {
    if (currentTab != 0) MoveToPage(static_cast<STORE_TYPE>(currentTab - 1));
}

SwipeDirection StoreController::DirectionOf(Vec2 drag) {
    // The longer axis decides, and a tie counts as vertical: (30, -10) is Right, (-30, 10) is Left
    // and (5, 5) is Up.
    if (std::abs(drag.x) > std::abs(drag.y)) return drag.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return drag.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
}

void StoreController::MoveBySwipeGesture(SwipeDirection direction) {
    if (closing) return;
    // The pages follow the finger, so a swipe to the left brings in the next tab. Up and Down do
    // nothing.
    if (direction == SwipeDirection::Left) MoveToNextPage();
    if (direction == SwipeDirection::Right) MoveToPreviousPage();
}

void StoreController::SetPopupShowType(POPUP_SHOW_TYPE type) {
    // Stored before Track, which puts this type into the event.
    popupShowType = type;
    Track("IAP_POPUP_SHOW", Json({{"show_product", ""}}));
}

void StoreController::BuyProduct(std::shared_ptr<Qavi::Tools::RouteSetup> routeSetup, const std::string& productId,
                                 const GameRewards& gameRewards, float productPrice, const Json& analyticDatas,
                                 const std::string& productCode) {
    // The code "IAP" marks a gem pack; any other code is bought and tracked as a bundle.
    const bool gems = productCode == "IAP";
    const Ref<IAPManager> store = IAPManager::Instance();
    store->BuyProduct(gems ? PurchasePack::IAP_Pack : PurchasePack::Bundle_Pack, productId, gameRewards,
                      Bind([this, routeSetup, productId, gameRewards, analyticDatas] {
                          OnBuySuccess(routeSetup, productId, gameRewards, analyticDatas);
                      }),
                      Bind([this, productId](PurchaseFailureReason reason) { OnBuyFailure(reason, productId); }),
                      productCode, true, productPrice, {}, analyticDatas, {});
    store->analyticData = Json({{"change_type", gems ? "BUY_WHISKS_PACKS" : "BUY_BUNDLE_PACKS"},
                                {"price", productPrice},
                                {"product_id", productId},
                                {"currency", IAPManager::currency}});
    // Sent for the press itself, whatever the purchase comes to; the result has its own event.
    Track("IAP_CLICK_BUY", Json({{"show_product", productId}}));
}

void StoreController::OnBuySuccess(std::shared_ptr<Qavi::Tools::RouteSetup> route, const std::string& productId,
                                   const GameRewards& rewards, const Json& analyticDatas) {
    // The entry has stored the goods with the store's record in this frame. What follows only shows them, so a quit
    // during the box loses nothing.
    EffectUtils::CreatGameRewardAutoCollect(kAutoCollectSeconds, {}, [route, rewards, analyticDatas] {
        const Ref<GameRewardController> box = UIUtils::CreateGiftBoxIAP({
            .routeSetup = route,
            .gameReward = rewards,
            .onClaimCb = &AfterPurchase,
            .addImmediately = false,
            .analyticDatas = analyticDatas,
            .currencyChangeType = CURRENCY_CHANGE_TYPE::PURCHASE,
        });
        if (box) box->SetPlayFlyAnimation();
    });
    // The flags set here are read at the close: buyIAP and buyProductId go into the close event,
    // and justBuyInApp holds back the ad offer. After several purchases buyProductId names the
    // last one.
    buyIAP = true;
    Track("IAP_BUY_RESULT_SUCCESS", Json({{"show_product", productId}}));
    HideMakePurchaseObject();
    justBuyInApp = true;
    buyProductId = productId;
}

// A cancel by the player is told apart from a failed payment. Both are tracked with the reason's
// name, but only a cancel is posted to the server, and the reply is ignored.
void StoreController::OnBuyFailure(PurchaseFailureReason reason, const std::string& productId) {
    const bool cancelled = reason == PurchaseFailureReason::UserCancelled;
    Track("IAP_BUY_RESULT_FAIL", Json({{"show_product", productId},
                                       {"buy_result", cancelled ? "USER_CANCEL" : "BUY_FAILED"},
                                       {"reason", EnumName(reason)}}));
    if (cancelled) APIHandler::SendPost(APIUserPotential(), [](const std::shared_ptr<APIResultBase>&) {});
}

void StoreController::OnClickBtnClose() {
    // The close waits for the rows to leave; a second press in that time must not close it twice.
    if (closing) return;
    closing = true;
    headerButton->SetActive(false);
    bundleController->Dispose();
    iapController->Dispose();
    boosterController->Dispose();
    const auto tab = static_cast<STORE_TYPE>(currentTab);
    // The wait belongs to the tab on show; any value other than BUNDLE or BOOSTER uses the IAP
    // delay.
    timeDelayHide = tab == STORE_TYPE::BUNDLE    ? time_delay_bundle
                    : tab == STORE_TYPE::BOOSTER ? time_delay_boost
                                                 : time_delay_iap;
    // The base close waits for this call, while the top bar, the map overlay, the interstitial and
    // the close event below are handled at once.
    UIUtils::DelayCall(timeDelayHide, Bind([this] { FinishClose(); })).SetTarget(this);
    if (const Ref<UITopbarManager> topBar = UITopbarManager::Instance()) topBar->UpdateTopBarState();
    if (const Ref<MapView> map = MapView::Instance()) map->SetMapOverlay(true);
    IronSourceController::Instance()->ShowInterstitial("Shop");
    Track("IAP_POPUP_CLOSE",
          Json({{"show_product", buyProductId}, {"close_type", "CLICK_CLOSE"}, {"is_bought", buyIAP ? "1" : "0"}}));
}

void StoreController::FinishClose() {
    Base::OnClickBtnClose();
    // A shop opened from an event popup hands control back to the map, which goes on with its own
    // popups, and the ad offer is skipped. Without a map it takes the usual path.
    if (!openFromEventPopup) return CheckInifinitePopup();
    if (MapView::Instance()) {
        MapView::Instance()->CanAutoPopLists();
    } else {
        CheckInifinitePopup();
    }
    openFromEventPopup = false;
}

void StoreController::CheckInifinitePopup() {
    // The ad offer needs the config switch, the feature unlocked and an ad that can be watched
    // now, and a purchase in this shop drops it. RunAutoPopupIfAsked is either handed to the ad
    // window as its callback or called straight away.
    const bool offer =
        Global().enable_watch_ads_shop == 1 && WatchAdManager::IsUnLock() && WatchAdManager::CanWatchAd();
    if (offer && !justBuyInApp) {
        PopupManager::Open(UIConstants::UIWatchAdsShop, {}, Bind([this] { RunAutoPopupIfAsked(); }));
        return;
    }
    RunAutoPopupIfAsked();
}

void StoreController::RunAutoPopupIfAsked() {
    // The flag is cleared before the map is called, so one request runs once, and a new request
    // made during that call stays set.
    if (!std::exchange(needCallAutoPopup, false)) return;
    if (const Ref<MapView> map = MapView::Instance()) map->CanAutoPopLists();
}

void StoreController::UpdateRedPoint() {
    // Stopping the old timer first keeps repeated shows from running two at once. The new one has
    // no initial delay and repeats every 2 real seconds, so the dot follows a sale that starts or
    // ends while the shop is open.
    redPointTimer.Stop();
    redPointTimer = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { redPointBoost->SetActive(BoosterSalesManager::Instance()->IsAvailable()); }, WaitRealSeconds(0),
        WaitRealSeconds(kRedPointSeconds));
}

void StoreController::BuyBoostTutorial(BOOST_TYPE type) {
    if (!boosterController) return;
    // The purchase goes through the item's own buy handler, so it takes the same path as a press.
    // Only the first item of this type is used; if none matches, nothing happens.
    for (const Ref<BoosterItem>& item : boosterController->listItem) {
        if (item->BoostType() != type) continue;
        item->OnClickBuyBtn();
        boosterController->UpdateSalesBooster();
        return;
    }
}

void StoreController::DisableSaleOffBoosts() {
    boosterController->DisableSaleOff();
}

void StoreController::EnableSaleOffBoosts() {
    boosterController->EnableSaleOff();
}

void StoreController::ShowOfferWallInfor() {
    uiOfferWallInfor->SetActive(true);
    uiOfferWallInfor->Show();
}

void StoreController::HideOfferWallInfor() {
    uiOfferWallInfor->SetActive(false);
}

void StoreController::UpdateMakePurchaseObject() {
    if (!makePurchaseDisableInter) return;
    // Shown only while the config switches interstitials on and they are not disabled by
    // GameUtils.
    makePurchaseDisableInter->SetActive(Global().enable_inter_ads == 1 && !GameUtils::IsDisableInterstitial());
}

// A payment may complete after the window has closed, when its parts are gone.
void StoreController::HideMakePurchaseObject() {
    if (makePurchaseDisableInter) makePurchaseDisableInter->SetActive(false);
}

void StoreController::OnClickBtnHelp() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // Without a new message the FAQ opens and the method ends here. With one, the conversation
    // opens instead and Reset follows.
    if (!AIHelpServiceManager::hasNewMessage) return AIHelpServiceManager::ShowFAQsWithConfig1(kHelpFaq);
    AIHelpServiceManager::ShowConversationWithConfig();
    AIHelpServiceManager::Reset();
}

void StoreController::Track(std::string_view event, Json extra) const {
    // The JSON is taken by value, so adding keys here changes nothing for the caller. These two
    // keys overwrite any of the same name passed in.
    extra["show_type"] = EnumName(popupShowType);
    extra["show_name"] = "SHOP";
    GameAnalyticManager::TrackEventIAP(event, std::move(extra));
}

void StoreController::ResetRecommendTab() {
    bundleRecommendTab = boostRecommendTab = false;
}

Atlas StoreController::GetCommonAtlas() {
    return AssetBundleLoader::Instance()->LoadAtlasBundleRunTime("commonAtlas");
}

Sprite StoreController::GetSprite(const std::string& name) {
    const Atlas common = GetCommonAtlas();
    // The fallback depends on the atlas, not on the name: without the atlas, "heart" is looked up
    // as "common/heart", but a name missing from a loaded atlas is not.
    return common ? common.GetSprite(name) : Sprite::Find("common/" + name);
}

Sprite StoreController::GetStoreSprite(const std::string& name) {
    Sprite found;
    ResourceManager::LoadStoreAtlas([&](Atlas atlas) {
        if (atlas) found = atlas.GetSprite(name);
    });
    return found;
}

void StoreController::LoadJsonCfg() {
    const std::string text = Resources::LoadText("FileConfigs/store_config").value_or("");
    // A missing or empty file leaves tableStore as it is. So does bad JSON, because the parse
    // throws before the assignment and only a warning is logged.
    if (text.empty()) return;
    try {
        tableStore = ParseJson<TableStore>(text);
    } catch (const JsonError& error) {
        Log::Warning(Format("LoadJsonCfg : {}", error.what()));
    }
}

void StoreController::ExportJson() const {
    std::vector<StoreItemCfg> laidOut;
    // The id is the position in listIAPItem, so skipped rows leave gaps: if the second of three
    // has no icon, the ids are 0 and 2.
    for (int i = 0; i < Count(listIAPItem); ++i) {
        const Ref<IAPItem>& item = listIAPItem[i];
        if (!item || !item->imgIcon) continue;
        const Node& icon = item->imgIcon->node();
        laidOut.push_back({
            .id = i,
            .img = item->imgIcon->sprite.Name(),
            .posX = item->node().AnchoredPosition().x,
            .posY = item->node().AnchoredPosition().y,
            .iconPosX = icon.AnchoredPosition().x,
            .iconPosY = icon.AnchoredPosition().y,
            .iconWidth = icon.Size().x,
            .iconHeight = icon.Size().y,
        });
    }
    // The layout goes to the log as one JSON text; no file is written here.
    Log::Error(WriteJson(laidOut));
}
