/*
 * Drives one gem-pack card, which can show a pack for sale, a "More" card, the offer wall or the
 * free gem. Init stores the config and price, UpdateUI settles which product is on sale and draws
 * it, and IsViewMore picks the look. productInUse and currentRewards carry that choice on to
 * UpdatePrice and OnClickBuyBtn. The free gem depends on one claim time in the save data, shared
 * by all cards, which a claim rewrites and FixedUpdate counts down from. Widgets are optional, so
 * a prefab may leave out parts it does not use.
 */
#include "shop/store/iap_item.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_manager_event.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "shop/ads/tapjoy_controller.h"
#include "shop/purchases/iap_manager.h"
#include "shop/store/bundle_controller.h"
#include "shop/store/store_controller.h"
#include "shop/store/store_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/effects/effect_utils.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/notifications/device_notification.h"
#include "ui/notifications/local_notification_enum.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/top_bar/top_bar_view.h"

COMPONENT_FIELDS(IAPItem, Optional(itemRoot), Optional(txtReward), Optional(imgIcon), Optional(btnBuy),
                 Optional(txtPrice), Optional(imgPackType), Optional(txtPackType), Optional(imgHeart),
                 Optional(txtHeart), Optional(imgDiscount), Optional(txtDiscount), Optional(txtNewReward),
                 Optional(imgBG), Optional(viewMore), Optional(btnMore), Optional(viewMoreOfferWall),
                 Optional(btnOfferWall), Optional(btnViewMoreOfferWall), Optional(btnOfferWallInfor),
                 Optional(viewFreeGem), Optional(viewFreeGem_ShowAllMode), Optional(viewFreeGem_CountdownGo),
                 Optional(viewFreeGem_CountdownGo_ShowAllMode), Optional(freeGemTimerTxt),
                 Optional(freeGemTimerTxt_ShowAllMode), Optional(btnFreeGem), Optional(btnFreeGem_ShowAllMode),
                 Optional(iconGameTrans), Optional(iconGameTrans_ShowAllMode), Optional(btnViewMoreFreeGem),
                 Optional(root), Optional(anim), time_delay_show, time_delay_hide);

namespace {

// The save key of the last claim. Under another key the old claim is not found, and the gem can be
// claimed at once.
constexpr char kFreeGemKey[] = "got_free_gem_tick";
constexpr float kFlySeconds = 0.6f;
constexpr float kHeartLineX = -33;
constexpr float kPlainX = 20;

DataManagerBase& Store() {
    return *DataManager::GetDataModel().store;
}

// The wait runs on the device's own clock, as the stored claim time does.
DateTime FreeGemNow() {
    return DateTime::Now();
}

int FirstQuantity(const GameRewards& rewards) {
    return rewards.config.empty() ? 0 : rewards.config.front().quantity;
}

void Show(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

template <class T>
void ShowC(const Ref<T>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

// Starts from the plain product and rewards; UpdateUI may replace both with the promotion's.
// Nothing is drawn here.
void IAPItem::Init(const IAPItemCfg& cfg, const IAPData& data, Ref<StoreController> store) {
    iapItemCfg = cfg;
    iapData = data;
    storeController = store;
    currentRewards = cfg.rewards;
    productInUse = cfg.productId;
}

// Only the pack's own buy plays the click, inside OnClickBuyBtn, so that a row that overrides it plays none.
void IAPItem::Start() {
    const auto wire = [this](const Ref<Button>& button, Action handler) {
        if (button) button->onClick.Add(this, std::move(handler));
    };
    wire(btnBuy, [this] { OnClickBuyBtn(); });
    wire(btnMore, [this] { OnClickBtnMore(); });
    wire(btnViewMoreOfferWall, [this] { OnClickBtnMore(); });
    wire(btnViewMoreFreeGem, [this] { OnClickBtnMore(); });
    wire(btnOfferWall, [this] { OnClickBtnOfferWall(); });
    wire(btnOfferWallInfor, [this] { OnClickBtnOfferWallInfor(); });
    wire(btnFreeGem, [this] { OnClickBtnFreeGem(); });
    wire(btnFreeGem_ShowAllMode, [this] { OnClickBtnFreeGem(); });
}

// The first appearance is started by whoever creates the card, once its delay is set. Later
// enabling replays it from here.
void IAPItem::OnEnable() {
    if (!firt_time_show) SetDelayShow();
}

void IAPItem::UpdateUI() {
    if (!iapItemCfg || !iapData) return;
    const IAPItemCfg& cfg = *iapItemCfg;
    int rewardNumber = 0;
    // Product id, price and rewards change over together, so that a purchase uses the same offer
    // the card displays.
    if (cfg.IsPromoteAvailable()) {
        productInUse = cfg.promoteId;
        iapData = IAPManager::GetIAPData(cfg.promoteId);
        currentRewards = cfg.promoteRewards;
        rewardNumber = FirstQuantity(cfg.promoteRewards);
    } else {
        productInUse = cfg.productId;
        currentRewards = cfg.rewards;
        rewardNumber = FirstQuantity(currentRewards);
    }
    if (txtReward) txtReward->SetText(Strings::ToString(rewardNumber));
    if (imgIcon) imgIcon->sprite = StoreController::GetStoreSprite(cfg.img);
    if (txtPrice) txtPrice->SetText(iapData->price);

    const GameRewardItem* heart = GameUtils::FindGameRewardItem(cfg.rewards.config, REWARD_TYPE::HEART);
    ShowC(imgHeart, heart != nullptr);
    if (heart) {
        imgHeart->sprite = StoreController::GetSprite(GameUtils::GetGameRewardItemSpriteName(*heart));
        txtHeart->SetText(Strings::Trim(GameUtils::GetTimeString(heart->quantity)));
    }
    // The number moves aside to make room for the heart line. Both cases set x, so redrawing a
    // card without hearts puts the number back; y is kept.
    if (txtReward) {
        const Vec2 at = txtReward->node().AnchoredPosition();
        txtReward->node().SetAnchoredPosition({heart ? kHeartLineX : kPlainX, at.y});
    }

    // Type 1 is marked most popular and type 2 best value; any other value hides the badge.
    Show(imgPackType, cfg.packageType == 1 || cfg.packageType == 2);
    if (txtPackType && (cfg.packageType == 1 || cfg.packageType == 2)) {
        I18nExtension::SetTextI18n(txtPackType, cfg.packageType == 1 ? "IAP/MostPopular" : "IAP/BestValue");
    }
    const bool sale = StoreManager::NeedShowSale();
    // The badge needs both a running sale and a discount above zero: with a discount of 0 it stays
    // hidden even during a sale.
    Show(imgDiscount, sale && cfg.discount > 0);
    ShowC(txtNewReward, sale);
    if (sale) {
        if (txtNewReward) txtNewReward->SetText(Strings::ToString(FirstQuantity(cfg.rewards_new)));
        if (txtDiscount) I18nExtension::SetTextI18n(txtDiscount, "IAP/sales_text3", {{"VAL", cfg.discount}});
    }
}

void IAPItem::UpdatePrice() {
    if (!iapItemCfg || !iapData) return;
    // Looks up the product chosen by UpdateUI, so a promoted card keeps showing the promotion's
    // price when store data arrives.
    iapData = IAPManager::GetIAPData(productInUse);
    if (txtPrice) txtPrice->SetText(iapData->price);
}

// Free-gem and offer-wall packs ignore the argument and take their own look; the free gem is
// tested first. For other packs, "More" and the pack itself exclude each other. Every look also
// switches off the others' nodes, because a card can change look while it lives.
void IAPItem::IsViewMore(bool isViewMore) {
    if (!iapItemCfg) return;
    if (iapItemCfg->IsForceFreeGem()) return IsViewFreeGem();
    if (iapItemCfg->IsForceOfferWall()) return IsViewMoreOfferWall();
    Show(imgBG, true);
    Show(viewMore, isViewMore);
    Show(itemRoot, !isViewMore);
    Show(viewMoreOfferWall, false);
    Show(viewFreeGem, false);
    Show(viewFreeGem_ShowAllMode, false);
}

void IAPItem::IsViewMoreOfferWall() {
    Show(imgBG, false);
    Show(viewMore, false);
    Show(itemRoot, false);
    Show(viewFreeGem, false);
    Show(viewFreeGem_ShowAllMode, false);
    Show(viewMoreOfferWall, true);
}

void IAPItem::IsViewFreeGem() {
    Show(imgBG, false);
    Show(viewMore, false);
    Show(itemRoot, false);
    Show(viewMoreOfferWall, false);
    // The flag is read at the time of the call. After it changes, the card has to be told its look
    // again, or the old one stays.
    Show(viewFreeGem, !BundleController::isShowAll);
    Show(viewFreeGem_ShowAllMode, BundleController::isShowAll);
    ShowFreeGemState(TimeInSecondsRemainToGetFreeGem() <= 0);
}

// Sets the button and countdown of both looks, so the hidden one is already right if the card
// changes over.
void IAPItem::ShowFreeGemState(bool claimable) {
    ShowC(btnFreeGem, claimable);
    ShowC(btnFreeGem_ShowAllMode, claimable);
    Show(viewFreeGem_CountdownGo, !claimable);
    Show(viewFreeGem_CountdownGo_ShowAllMode, !claimable);
}

// Hides the root child and brings it back after the delay; a negative delay counts as zero. The
// first-time flag falls when the timer fires, not when it is set, so enabling the card before then
// starts no second one.
void IAPItem::SetDelayShow() {
    Show(root, false);
    UIUtils::DelayCall(std::max(0.f, time_delay_show), Bind([this] {
                           firt_time_show = false;
                           Show(root, true);
                       }))
        .SetTarget(this);
}

// Without an animator there is no exit to play. The delay is read now, so time_delay_hide must be
// set before the call.
void IAPItem::DelayHide() {
    if (!anim) return;
    UIUtils::DelayCall(time_delay_hide, Bind([this] { anim->SetTrigger("hide"); })).SetTarget(this);
}

void IAPItem::OnClickBuyBtn() {
    AudioManager::Instance()->PlaySoundBtn();
    if (!iapItemCfg || !btnBuy) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (!storeController) return;
    const Json analytics = Json({{"detail", productInUse}, {"change_type", "BUY_WHISKS_PACKS"}, {"location", "SHOP"}});
    // Sends the product and rewards that UpdateUI settled on, with the reward flight starting at
    // the buy button.
    storeController->BuyProduct(Qavi::Tools::RouteSetup::From(btnBuy->node().Position(), 0.5f), productInUse,
                                currentRewards, iapItemCfg->price, analytics, "IAP");
}

void IAPItem::OnClickBtnMore() {
    if (!storeController) return;
    // The gem tab shows the free gem in its own look too; its "More" leads to every bundle.
    if (storeController->currentTab != static_cast<int>(STORE_TYPE::BUNDLE)) {
        return storeController->OpenStoreTab(STORE_TYPE::BUNDLE, true);
    }
    // Already on the bundle tab, so the remaining rows are revealed in place instead of opening
    // the tab again.
    storeController->bundleController->OnShowMore();
}

void IAPItem::OnClickBtnOfferWall() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    TapjoyController::Instance()->ShowOfferWall();
    GameAnalyticManager::TrackEvent("ADS_OFFER_WALL_CLICK");
}

void IAPItem::OnClickBtnOfferWallInfor() {
    if (storeController) storeController->ShowOfferWallInfor();
}

void IAPItem::OnClickBtnFreeGem() {
    // Checked again at the tap, since another card may have claimed the gem while this button was
    // still showing. In that case the card just turns to its countdown.
    if (!IsFreeGemAvailable()) return ShowFreeGemState(false);
    // The gem flies from the icon that is visible; when the normal one is missing or inactive, the
    // show-all icon is used.
    const bool normal = iconGameTrans && iconGameTrans->IsActiveInTree();
    OnClaimFreeGem(normal ? iconGameTrans : iconGameTrans_ShowAllMode);
    ShowFreeGemState(false);
}

// Ticks only on cards that have both countdown nodes, and only while the one for the current look
// is visible. After a claim on another card, a card still showing its button is therefore not
// updated here.
void IAPItem::FixedUpdate() {
    if (!viewFreeGem_CountdownGo || !viewFreeGem_CountdownGo_ShowAllMode) return;
    const Ref<Node>& current =
        BundleController::isShowAll ? viewFreeGem_CountdownGo_ShowAllMode : viewFreeGem_CountdownGo;
    if (!current->IsActiveInTree()) return;
    const double left = TimeInSecondsRemainToGetFreeGem();
    // The cast below drops fractions, so 0.9 seconds would read as 0; the button takes over before
    // that.
    if (left < 1) return ShowFreeGemState(true);
    const std::string text = GameUtils::GetTimeStringMapBtn(static_cast<int>(left));
    if (freeGemTimerTxt) freeGemTimerTxt->SetText(text);
    if (freeGemTimerTxt_ShowAllMode) freeGemTimerTxt_ShowAllMode->SetText(text);
}

// --- The free gem ---

double IAPItem::TimeInSecondsRemainToGetFreeGem() {
    // Zero or less means claimable. A missing or unreadable claim time gives -1, so a new player
    // can claim at once. A claim made 600 seconds ago leaves kFreeGemSeconds minus 600.
    const std::string stored = LastDateTimeGotFreeGem();
    if (stored.empty()) return -1;
    const std::optional<int64_t> ticks = Strings::TryParseLong(stored);
    if (!ticks) return -1;
    return kFreeGemSeconds - (FreeGemNow() - DateTime(*ticks)).TotalSeconds();
}

bool IAPItem::IsFreeGemAvailable() {
    return TimeInSecondsRemainToGetFreeGem() <= 0;
}

std::string IAPItem::LastDateTimeGotFreeGem() {
    return Store().GetString(kFreeGemKey);
}

void IAPItem::SaveLastDateTimeGotFreeGem() {
    // Written as decimal ticks, the form that TimeInSecondsRemainToGetFreeGem parses back.
    Store().SetString(kFreeGemKey, std::to_string(FreeGemNow().Ticks()));
}

// Does not test the wait itself, so callers check IsFreeGemAvailable first. Without the global
// table the reward is one gem. Saving the time is what starts the next countdown.
void IAPItem::OnClaimFreeGem(Ref<Node> from) {
    GameAnalyticManager::TrackEvent("STORE_FREE_GEM");
    const auto& global = GameConfigManager::Instance()->tableGlobal;
    FlyGem(from, global ? global->rewardGemInShop : 1, Json({{"change_type", "STORE_FREE_GEM"}}));
    SaveLastDateTimeGotFreeGem();
}

void IAPItem::FlyGem(Ref<Node> from, int count, const Json& tracking) {
    const GameRewardItem item{.type = REWARD_TYPE::GEM, .quantity = count, .icon = "Gem"};
    // The gem is the player's from the tap, in the frame that stores the claim; the flight only shows it.
    GameUtils::SaveGameRewardItem(item, false, tracking, CURRENCY_CHANGE_TYPE::EARNED);
    const Ref<TopBarView> topbar = TopBarView::Instance();
    // With no starting point or no top bar there is no flight, so listeners are told at once;
    // otherwise they are told from the flight's callback. The event carries 0 because the gems
    // were already saved above.
    if (!from || !topbar) return DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 0);
    EffectUtils::CreatOneItemCollect(
        from->Position(), topbar->iconGem->node(), item, kFlySeconds, {},
        [] { DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 0); }, false, true, false, true);
}

// Schedules the reminder for the moment the wait ends. A gem that can already be claimed needs
// none.
void IAPItem::CheckPushNotificationStoreFreeGem() {
    const double left = TimeInSecondsRemainToGetFreeGem();
    if (left <= 0) return;
    DeviceNotification::SendNotification(left, I18nExtension::GetTextI18n("IAP/store_free_gem_noti"), "",
                                         LocalNotificationEnum::Reward_New_Gem);
}
