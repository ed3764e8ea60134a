/*
 * Runs the window that sells a starter pack for real money. Init stores the row, the pack type and
 * the restaurant, and the price, goods, countdown and tracking all read them from there. A
 * purchase goes through IAPManager and comes back in OnBuySuccess or OnBuyFailed; after a success
 * the gift box's claim callback closes the window. A close by the player takes another road, with
 * an interstitial, a scroll to the map button and the callback for leaving without buying. Both
 * roads set closing_, which blocks a later tap on the close button.
 */
#include "shop/starter_packs/starter_pack_controller.h"

#include "content/bundles/resource_manager.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "foundation/routines/mono_extensions.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/feedback/buy_feed_back_controller.h"
#include "shop/purchases/iap_manager.h"
#include "shop/starter_packs/starter_pack_btn.h"
#include "shop/starter_packs/starter_pack_manager.h"
#include "shop/starter_packs/starter_pack_purchase.h"
#include "shop/starter_packs/table_starter_pack.h"
#include "shop/store/store_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/reward_popup/reward_item.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

constexpr float kScrollDelaySeconds = 1.2f;

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

}  // namespace

COMPONENT_FIELDS(StarterPackController, Optional(buyFeedBack), countDownRoot, txtCountDown, txtPrice, txtTitle, txtSale,
                 btnBuy, Optional(imgSale), rewardItems);

void StarterPackController::Awake() {
    Base::Awake();
    btnBuy->onClick.Add(this, &StarterPackController::OnClickBtnBuy);
    // Store prices can arrive after the window has opened, so the label is refreshed on store
    // events as well as in Init.
    IAPManager::onIAPEvent.Add(this, &StarterPackController::UpdatePrice);
}

void StarterPackController::OnDestroy() {
    countDownCoroutine.Stop();
    Base::OnDestroy();
}

void StarterPackController::Init(const StarterPackItemCfg& row, POPUP_SHOW_TYPE showType, STARTERPACK_TYPE packType) {
    // The members are set before anything is drawn, because UpdatePrice, UpdateCountDown and Track
    // read them and take no row of their own.
    starterPackItemCfg = row;
    popup_show_type = showType;
    currentPack = packType;
    resId = row.resId;
    buyPack = false;
    closing_ = false;
    UITopbarManager::Instance()->ShowTopBarFull(/*showAddButton=*/false, resId, /*blockClick=*/true);

    const TableStarterPack& table = *GameConfigManager::Instance()->tableStarterPack;
    // Starts with the beginner pack's values. The super pack replaces them, and a type that is
    // neither super nor beginner is treated as mega.
    int discount = Global().sale_starterpack_beginner;
    const char* feedKey = "st_beginner";
    trackEventName = "BUY_STARTER_PACK_WELCOME";
    if (packType == STARTERPACK_TYPE::SUPER_WELCOME) {
        feedKey = "st_super";
        trackEventName = "BUY_STARTER_PACK_SUPER";
        discount = table.super_pack_discount;
    } else if (packType != STARTERPACK_TYPE::BEGINNER_PACK) {
        feedKey = "st_mega";
        trackEventName = "BUY_STARTER_PACK_MEGA";
        discount = table.mega_pack_discount;
    }
    if (buyFeedBack) buyFeedBack->StartAnim(feedKey);
    // During a store sale the text takes its value from the global table, and the discount chosen
    // above is not shown.
    if (StoreManager::NeedShowSale()) {
        I18nExtension::SetTextI18n(txtSale, "IAP/sales_text_starterpack2",
                                   {{"VAL", std::to_string(Global().sale_starterpack_beginner_new)}});
    } else {
        I18nExtension::SetTextI18n(txtSale, "IAP/sales_text_starterpack", {{"VAL", std::to_string(discount)}});
    }
    UpdatePrice();
    I18nExtension::SetTextI18n(txtTitle, row.name, {{"REST_NAME", APIItemMapSupport::GetNameRestI18(resId)}});
    // A window that is shown again sells this row's goods only, never the last row's as well.
    starterPackRewards = row.rewards;
    ShowRewards();
    UpdateCountDown();
    Track("IAP_POPUP_SHOW");
}

void StarterPackController::ShowRewards() {
    for (const Ref<RewardItem>& cell : rewardItems) {
        const auto& items = starterPackRewards.config;
        // The cells are fixed parts of the window and are matched to goods by type. The first item
        // of a type fills the cell, and a cell without a match is hidden. Goods whose type has no
        // cell are still sold but not displayed, so a new reward type in a row needs a cell here.
        const auto found =
            std::ranges::find_if(items, [&](const GameRewardItem& item) { return item.type == cell->type; });
        if (found == items.end()) {
            cell->SetActive(false);
            continue;
        }
        cell->SetActive(true);
        const GameRewardItem& item = *found;
        Sprite sprite;
        // Coins and gems take the picture named by the row's icon; other goods use the common
        // sprite for their reward.
        if (item.type == REWARD_TYPE::COIN || item.type == REWARD_TYPE::GEM) {
            sprite = ResourceManager::LoadStarterPackSprite(item.icon);
        } else {
            sprite = Sprite::Find("common/" + GameUtils::GetGameRewardItemSpriteName(item));
        }
        // Hearts are measured in time, so their quantity is written as a duration instead of a
        // count.
        const std::string text = item.type == REWARD_TYPE::HEART
                                     ? Strings::Trim(GameUtils::GetTimeString(item.quantity))
                                     : UIUtils::GetPrefixTextItem(item.type) + std::to_string(item.quantity);
        cell->SetDataItem(item, REWARD_TYPE::NONE, -1, text, sprite);
    }
}

void StarterPackController::UpdatePrice() {
    const std::string price = IAPManager::GetIAPData(starterPackItemCfg.productId).price;
    // An empty price means the store has none to give yet, and the label keeps the text it had.
    if (!price.empty()) txtPrice->SetText(price);
}

void StarterPackController::UpdateCountDown() {
    // Init can run again on the same window, and the old countdown must not go on beside the new
    // one.
    countDownCoroutine.Stop();
    STARTERPACK_TYPE type = STARTERPACK_TYPE::NONE;
    // This window's own restaurant and pack, which need not be the map's (the gem-shortage road opens the newest).
    if (!StarterPackManager::IsAvailable(resId, type) || type != currentPack ||
        StarterPackManager::GetTimerText(resId, type).empty() || !IsActiveInTree()) {
        countDownRoot->SetActive(false);
        return;
    }
    countDownRoot->SetActive(true);
    countDownCoroutine =
        MonoExtensions::InvokeRepeatingSafe(this, [this] { TickCountDown(); }, WaitRealSeconds(0), WaitRealSeconds(1));
    // Draws the time at once. It comes after the handle is assigned, because a tick that finds no
    // time left stops the countdown through that handle.
    TickCountDown();
}

void StarterPackController::TickCountDown() {
    StarterPackManager& packs = *StarterPackManager::Instance();
    const DateTime end = currentPack == STARTERPACK_TYPE::BEGINNER_PACK ? packs.GetCounDown(resId)
                                                                        : packs.GetCountDownNewPack(resId, currentPack);
    const int left = (end - DateTime::Now()).WholeSeconds();
    // The end of the time hides only the countdown; the window stays open and its buy button is
    // left as it is.
    if (left <= 0) {
        countDownRoot->SetActive(false);
        countDownCoroutine.Stop();
        return;
    }
    txtCountDown->SetText(GameUtils::GetTimeStringMapBtn(left));
}

void StarterPackController::OnClickBtnBuy() {
    AudioManager::Instance()->PlaySoundBtn();
    // Checked before the store is called, so an offline tap gives a notice and starts no purchase.
    if (!GameUtils::HasInternet()) {
        UIUtils::NoInternetNotice();
        return;
    }
    const std::string& product = starterPackItemCfg.productId;
    const float price = starterPackItemCfg.price;
    const Json gift = StarterPackPurchase::GiftAnalytics("BUY_STARTER_PACK_BEGINNER", resId, product);
    // Lets a purchase that is paid after a restart still mark the right pack bought.
    const Json additional = {{"rest_id", resId}, {"current_pack", static_cast<int>(currentPack)}};
    const Ref<IAPManager> store = IAPManager::Instance();
    store->BuyProduct(PurchasePack::Starter_Pack, product, starterPackRewards,
                      Bind(&StarterPackController::OnBuySuccess), Bind(&StarterPackController::OnBuyFailed),
                      "BEGINNER_PACK", true, price, {}, gift, additional);
    store->analyticData = StarterPackPurchase::StoreAnalytics(trackEventName, price, product, resId);
    Track("IAP_CLICK_BUY");
}

void StarterPackController::OnBuySuccess() {
    // The purchase entry granted the goods in this frame; the box only shows them, and the pack is marked bought in
    // the same frame.
    StarterPackManager::Instance()->OnBuyStarterPack(resId, currentPack);
    Track("IAP_BUY_RESULT_SUCCESS");
    // The goods fly out from the buy button; without one the route starts at the zero position.
    const Vec2 from = btnBuy ? btnBuy->node().Position() : Vec2{};
    const Ref<GameRewardController> box = UIUtils::CreateGiftBoxIAP({
        .routeSetup = Qavi::Tools::RouteSetup::From(from, 0.5f),
        .gameReward = starterPackRewards,
        .onClaimCb = Bind(&StarterPackController::OnGiftClaimed),
        .addImmediately = false,
        .analyticDatas =
            StarterPackPurchase::GiftAnalytics("BUY_STARTER_PACK_BEGINNER", resId, starterPackItemCfg.productId),
        .currencyChangeType = CURRENCY_CHANGE_TYPE::PURCHASE,
        .giftBoxType = GiftBoxType::Type1,
        .topbarRestId = resId,
    });
    if (box) box->SetPlayFlyAnimation();
}

void StarterPackController::OnBuyFailed(PurchaseFailureReason reason) {
    Track("IAP_BUY_RESULT_FAIL", StarterPackPurchase::FailureFields(reason));
}

void StarterPackController::OnGiftClaimed() {
    // The claim comes from another window and can arrive when this one is already gone, so nothing
    // may be touched before this check.
    if (!IsAlive() || IsReleased()) return;
    UITopbarManager::Instance()->UpdateTopBarState();
    StarterPackPurchase::OfferFollowUp(onHideCallBack);
    CloseByPurchasing();
    buyPack = true;
}

// Goes straight to the base close. It skips OnClickBtnCloseAction, so a buyer gets no
// interstitial, no scroll to the button and no call of onCloseDontBuy.
void StarterPackController::CloseByPurchasing() {
    closing_ = true;
    Track("IAP_POPUP_CLOSE", {{"close_type", "AUTO_CLOSE"}, {"is_bought", "1"}});
    Base::OnClickBtnClose();
}

void StarterPackController::OnClickBtnClose() {
    // A second tap during the close would track the event and ask for the interstitial again.
    if (closing_) return;
    Track("IAP_POPUP_CLOSE", {{"close_type", "CLICK_CLOSE"}, {"is_bought", "0"}});
    OnClickBtnCloseAction();
}

// Does the closing without the tracking and without the closing_ check, both of which
// OnClickBtnClose does first. A direct caller gets neither.
void StarterPackController::OnClickBtnCloseAction() {
    closing_ = true;
    IronSourceController::Instance()->ShowInterstitial("StarterPack");
    UITopbarManager::Instance()->UpdateTopBarState();
    if (const Ref<MapHudView> hud = MapHudView::Instance()) {
        // A button that is already visible can be scrolled to now. Otherwise the scroll waits 1.2
        // seconds, and the wait runs on the map view because this window is closing.
        if (hud->starterPackBtn && hud->starterPackBtn->IsActiveInTree()) {
            ScrollToIconStarterPack();
        } else {
            // The map shows the button once this window has closed.
            MonoExtensions::InvokeSafe(hud, &ScrollToIconStarterPack, kScrollDelaySeconds);
        }
    }
    Base::OnClickBtnClose();
    // The callback is taken out of the member before it runs, so it is called at most once for
    // each time it is set, and it may set a new one.
    if (!buyPack && onCloseDontBuy) std::exchange(onCloseDontBuy, {})();
}

void StarterPackController::ScrollToIconStarterPack() {
    // Looks the map view up again, since the delayed call can run after it has gone.
    if (const Ref<MapHudView> hud = MapHudView::Instance()) hud->ScrollToBtnStarterPack();
}

// Adds the open type, product and restaurant of the current row to an event. The show name is the
// same for all pack types, so the product is what tells the packs apart in these events.
void StarterPackController::Track(const char* eventName, Json extra) const {
    StarterPackPurchase::Track(eventName, popup_show_type, "STARTER_PACK_BEGINNER", starterPackItemCfg.productId, resId,
                               extra);
}
