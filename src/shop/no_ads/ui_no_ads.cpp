/*
 * Sells the two packs that switch interstitials off and runs the map button that opens their
 * window. Both pack buttons go through Buy, and the store answers in OnBuySuccess or OnBuyFail. An
 * optional position travels along that path and tells the pack with goods from the plain one,
 * which decides the gift box, the analytics and the way of closing. The closing_ flag, cleared at
 * each show, keeps a window that is on its way out from selling or closing again. Window callbacks
 * are passed on at the close, so that the chain of popups continues.
 */
#include "shop/no_ads/ui_no_ads.h"

#include "content/bundles/asset_bundle_loader.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"
#include "level/play/gameplay_manager.h"
#include "quests/achievements/achievement_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/purchases/iap_manager.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "shop/store/table_store_common.h"
#include "social/mail/email_gift_code_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/reward_popup/reward_item.h"
#include "ui/widgets/wire_button.h"

namespace {

// The store table must be loaded before the first call, since the pointer is dereferenced
// untested. The same holds for the save data in Common.
const TableStoreCommon& Shop() {
    return *GameConfigManager::Instance()->tableStoreCommon;
}

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

// The plain pack's content is fixed here, while the other pack takes its goods from the store
// table.
GameRewards PlainPack() {
    GameRewards rewards;
    rewards.config = {{.type = REWARD_TYPE::NO_ADS, .quantity = 1}};
    return rewards;
}

}  // namespace

COMPONENT_FIELDS(UINoAds, btnBuyPack1, btnBuyPack5, txtPrice1, txtPrice2, Optional(txtSale), infiniteHeartItem,
                 rewardItems);

// All three conditions must hold, and the config switch must be exactly 1: a value of 2 counts as
// off.
bool UINoAds::CanShowUINoAds() {
    return !GameUtils::IsDisableInterstitial() && GameConfigManager::Instance()->tableGlobal->enable_no_ads_pack == 1 &&
           IronSourceController::IsInterstititalShowed();
}

// A missing or unreadable time gives a zero span. Otherwise the result runs down and turns
// negative: shown at 10:00, it is 30 minutes at 11:30 and minus 30 minutes at 12:30.
TimeSpan UINoAds::GetTimeSpan() {
    DateTime shown;
    if (!DateTimeUtils::TryParseExactFormat(Common().GetString(KEY_SAVE_TIME_SHOW), shown)) return {};
    return shown.AddSeconds(7200) - DateTime::Now();
}

void UINoAds::Awake() {
    Base::Awake();
    // Store data may arrive or change while the window is open, so the prices are written again at
    // each store event as well as at each show.
    IAPManager::onIAPEvent.Add(this, &UINoAds::UpdatePrice);
    WireButton(btnBuyPack1, this, &UINoAds::ClickBuyPack1);
    WireButton(btnBuyPack5, this, &UINoAds::ClickBuyPack5);
}

// The type is stored before the event is sent, because Track reads it from the field. The show is
// reported under the plain pack's product, though both packs are on offer.
void UINoAds::Init(POPUP_SHOW_TYPE showType) {
    popupShowType = showType;
    Track("IAP_POPUP_SHOW", Shop().noads_pack1);
}

void UINoAds::OnShow() {
    Base::OnShow();
    // The same window may be shown again after a close, and the flag would otherwise block its
    // buttons.
    closing_ = false;
    // In the gameplay scene the show ends here, so neither the show time nor the restaurant's mark
    // is saved.
    if (GameUtils::InSceneGamePlay()) return Release();
    UpdatePrice();
    if (txtSale) I18nExtension::SetTextI18n(txtSale, "IAP/no_ads_sale_off", {{"NUM", Shop().noads_sale}});
    const std::vector<GameRewardItem>& rewards = Shop().noadRewards.config;
    const Atlas common = AssetBundleLoader::Instance()->LoadAtlasBundleRunTime("commonAtlas");
    for (const Ref<RewardItem>& cell : rewardItems) {
        // The cells lead, not the rewards: a cell whose type is not sold is hidden, and a reward
        // without a cell goes unseen. With two rewards of one type, the first is the one shown.
        const auto found = std::ranges::find(rewards, cell->type, &GameRewardItem::type);
        if (found == rewards.end()) {
            cell->SetActive(false);
            continue;
        }
        const GameRewardItem& item = *found;
        // For this type the quantity is a length of time, so it is written as a time and not as a
        // prefixed number.
        if (item.type == REWARD_TYPE::HEART) {
            infiniteHeartItem->SetActive(true);
            infiniteHeartItem->SetText(Strings::Trim(GameUtils::GetTimeString(item.quantity)));
            continue;
        }
        cell->SetActive(true);
        // Without the shared atlas the cell keeps its template's icon.
        if (common) cell->SetImage(common.GetSprite(GameUtils::GetSmallItemName(item)), 1);
        cell->SetText(UIUtils::GetPrefixTextItem(item.type) + Strings::ToString(item.quantity));
    }
    // The saved time starts the two hours of GetTimeSpan. Later shows leave it alone, unless
    // isShowInNewRest asks for a fresh start.
    if (Common().GetString(KEY_SAVE_TIME_SHOW).empty() || isShowInNewRest) {
        Common().SetString(KEY_SAVE_TIME_SHOW, DateTimeUtils::ToStringFormatExact(DateTime::Now()));
    }
    // Each restaurant has its own key, made of the prefix and its number, so restaurant 3 is
    // marked under "Key_ShowNoAdInRest3". It is written once, while still 0.
    const std::string inRest = KEY_SHOW_IN_REST + Strings::ToString(Gameplay::GameplayManager::CurrentRestaurant);
    if (Common().GetInt(inRest) == 0) Common().SetInt(inRest, 1);
    // Cleared after the test above has used it; left set, it would restart the two hours at every
    // show.
    isShowInNewRest = false;
}

void UINoAds::UpdatePrice() {
    txtPrice1->SetText(IAPManager::GetIAPData(Shop().noads_pack1).price);
    txtPrice2->SetText(IAPManager::GetIAPData(Shop().noads_pack5).price);
}

void UINoAds::ClickBuyPack1() {
    Buy(Shop().noads_pack1, "NO_ADS_PACK1", Shop().noads_pack1_price, PlainPack(), std::nullopt);
}

void UINoAds::ClickBuyPack5() {
    // The button's position is both the start of the goods' flight and the sign that this pack has
    // goods. The plain pack passes nullopt instead.
    Buy(Shop().noads_pack5, "NO_ADS_PACK5", Shop().noads_pack5_price, Shop().noadRewards,
        btnBuyPack5->node().Position());
}

void UINoAds::Buy(const std::string& productId, const std::string& productCode, float price, const GameRewards& rewards,
                  std::optional<Vec2> goodsFrom) {
    // Once the window is closing, a tap that still arrives must not start a purchase.
    if (closing_) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    const Ref<IAPManager> store = IAPManager::Instance();
    // Both packs book alike: the purchase itself switches interstitials off.
    store->BuyProduct(PurchasePack::No_Ads1, productId, rewards,
                      Bind([this, productId, rewards, goodsFrom] { OnBuySuccess(productId, rewards, goodsFrom); }),
                      Bind([this, productId](PurchaseFailureReason reason) { OnBuyFail(productId, reason); }),
                      productCode, true, price, {}, goodsFrom ? GiftRecord(productId) : Json());
    Track("IAP_CLICK_BUY", productId, Json({{"rest_id", Gameplay::GameplayManager::CurrentRestaurant}}));
    store->analyticData = Json({{"change_type", "NO_ADS_PACK"},
                                {"price", price},
                                {"product_id", productId},
                                {"detail", productId},
                                {"des", productId},
                                {"currency", IAPManager::currency}});
}

Json UINoAds::GiftRecord(const std::string& productId) {
    return Json(
        {{"change_type", "NO_ADS_PACK"}, {"location", "MAP"}, {"detail", productId}, {"product_id", productId}});
}

// Rewards and product are the copies bound at the tap, so the box shows what was bought even if
// the store table has changed since.
void UINoAds::OnBuySuccess(const std::string& productId, const GameRewards& rewards, std::optional<Vec2> goodsFrom) {
    // The entry stored the goods and the purchase that ends the adverts in this frame; the box only shows them.
    const bool goods = goodsFrom.has_value();
    const Ref<GameRewardController> box = UIUtils::CreateGiftBoxIAP({
        .routeSetup = Qavi::Tools::RouteSetup::From(goodsFrom.value_or(Vec2{}), goods ? 0.5f : 0.3f),
        .gameReward = rewards,
        .onClaimCb = Bind([this, productId, goods] { goods ? CloseAfterGoods(productId) : CloseAfterPlainPack(); }),
        .autoPlay = goods,
        .speedModifier = goods ? -1.0f : 1.2f,
        .addImmediately = false,
        .analyticDatas = goods ? GiftRecord(productId) : Json(),
        .currencyChangeType = CURRENCY_CHANGE_TYPE::PURCHASE,
        .giftBoxType = GiftBoxType::Type1,
    });
    // The thank-you text and the flight belong to the pack with goods. The box may be missing, and
    // the success is reported all the same.
    if (box && goods) {
        box->SetActiveMsgText("IAP/purchase_success1", "IAP/purchase_success2");
        box->SetPlayFlyAnimation();
    }
    Track("IAP_BUY_RESULT_SUCCESS", productId);
    // The plain pack has closed the offer once it is bought; the other once its goods have reached the top bar.
    if (!goods) Track("IAP_POPUP_CLOSE", productId, Json({{"close_type", "AUTO_CLOSE"}, {"is_bought", "1"}}));
}

void UINoAds::CloseAfterPlainPack() {
    // The e-mail offer, not the survey, may follow a bought pack; the chain goes on after it.
    if (EmailGiftCodeManager::CanAutoPopupEmail()) {
        // The old callback is moved into the new one, which hands it to the e-mail popup. This
        // must happen before the base close, which would otherwise run the old callback directly.
        onHideCallBack = [next = std::exchange(onHideCallBack, {})] { EmailGiftCodeManager::OpenPopupEmail(next); };
    }
    closing_ = true;
    // The base close is called past this class's own override, which would return at once on
    // closing_ and report a click close.
    Base::OnClickBtnClose();
}

void UINoAds::CloseAfterGoods(const std::string& productId) {
    // Taken out before the close, so the base close finds no callback to run. It then runs once,
    // either after the e-mail popup or directly below.
    const Action next = std::exchange(onHideCallBack, {});
    closing_ = true;
    Base::OnClickBtnClose();
    if (EmailGiftCodeManager::CanAutoPopupEmail()) {
        EmailGiftCodeManager::OpenPopupEmail(next);
    } else {
        next();
    }
    Track("IAP_POPUP_CLOSE", productId, Json({{"close_type", "AUTO_CLOSE"}, {"is_bought", "1"}}));
}

// A failure is only reported. The window stays open and closing_ stays false, so the player can
// try again.
void UINoAds::OnBuyFail(const std::string& productId, PurchaseFailureReason reason) {
    const bool cancelled = reason == PurchaseFailureReason::UserCancelled;
    Track("IAP_BUY_RESULT_FAIL", productId,
          Json({{"buy_result", cancelled ? "USER_CANCEL" : "BUY_FAILED"}, {"reason", EnumName(reason)}}));
}

void UINoAds::OnClickBtnClose() {
    // A second tap, or a tap after a purchase has begun the close, would otherwise report another
    // close.
    if (closing_) return;
    closing_ = true;
    // The window pushes no top-bar state of its own, so it pops none: that would take the map's away.
    AchievementManager::SortListAchievement();
    Base::OnClickBtnClose();
    Track("IAP_POPUP_CLOSE", Shop().noads_pack1, Json({{"close_type", "CLICK_CLOSE"}, {"is_bought", "0"}}));
}

// The three common fields are written last, so they replace entries of the same name in extra.
void UINoAds::Track(std::string_view event, const std::string& productId, Json extra) const {
    extra["show_type"] = EnumName(popupShowType);
    extra["show_name"] = "UINOADS";
    extra["show_product"] = productId;
    GameAnalyticManager::TrackEventIAP(event, std::move(extra));
}

COMPONENT_FIELDS(BtnNoAds, Optional(txtTimeCoutDown));

void BtnNoAds::Awake() {
    // The button that woke last holds the shared reference.
    Intance = this;
    bntNoAds = GetComponent<Button>();
    WireQuietButton(bntNoAds, this, [this] { ClickButton(); });
}

void BtnNoAds::OnEnable() {
    SetActive(false);
}

void BtnNoAds::OnDisable() {
    if (bntNoAds) bntNoAds->onClick.RemoveAll(this);
    countdown_.Stop();
}

void BtnNoAds::OnDestroy() {
    // Another button may have taken the reference meanwhile; clearing it untested would lose the
    // live one.
    if (Intance.Get() == this) Intance = nullptr;
}

void BtnNoAds::ClickButton() {
    // Init needs the opened window, so a popup that fails to open reports no show.
    if (const auto offer = PopupManager::Open<UINoAds>(UIConstants::UINoAds)) offer->Init(POPUP_SHOW_TYPE::CLICK_OPEN);
}
