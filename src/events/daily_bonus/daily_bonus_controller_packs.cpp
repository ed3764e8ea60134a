/*
 * Fills the window's pack panel, sells its two packs and reports what happens to analytics. The
 * stored purchase date drives it: UpdatePrice reads the date, decides whether a bonus period runs,
 * and hands over to the matching setup method, which also binds the shared buy button to its own
 * purchase. Buying the first pack stores a new date and redraws the panel and the cells; the
 * success callback of the second shows a gift box and leaves that date alone. UpdatePrice has to
 * run before the show and close events are sent, since it sets the product they name.
 */
#include "data/config/game_config_manager.h"
#include "data/records/data_daily_bonus.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "events/daily_bonus/daily_bonus_controller.h"
#include "events/daily_bonus/daily_bonus_item.h"
#include "events/daily_bonus/daily_bonus_manager.h"
#include "foundation/time/date_time_utils.h"
#include "shop/purchases/iap_manager.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "shop/store/table_store_common.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/reward_popup/game_reward_controller.h"

namespace {

// Pack 2's panel keeps the window's close in its top corner.
constexpr Vec2 kPack2CloseAt{475, 296};

const TableStoreCommon& Shop() {
    return *GameConfigManager::Instance()->tableStoreCommon;
}

// The label keeps the text it already has when the product id is empty or the store gives no price
// for it.
void ShowPrice(const Ref<Text>& label, const std::string& productId) {
    if (productId.empty()) return;
    const std::string price = IAPManager::GetIAPData(productId).price;
    if (!price.empty()) label->SetText(price);
}

}  // namespace

// With a period of 7 days, a pack bought three days ago leaves numDayCoutIap at 4 and shows pack
// 2; on the seventh day after the purchase the stored date is cleared and pack 1 is offered again.
void DailyBonusController::UpdatePrice() {
    DataManagerBase& store = *DataManager::GetDataModel().dailyBonus;
    const std::string bought = store.GetString(DailyBonusManager::keyBuyDailyBonus, "");
    isBonusReward = false;
    if (!bought.empty()) {
        DateTime start;
        DateTimeUtils::TryParseExactFormat(bought, start);
        // OnBuy stores a midnight too, so this counts calendar days: a pack bought at 23:00 has
        // used up one day an hour later.
        const double elapsed = (DateTime::Today() - start).TotalDays();
        const int period = Shop().numDailyBonusDayReward;
        if (elapsed >= period) {
            store.SetString(DailyBonusManager::keyBuyDailyBonus, "");
        } else {
            isBonusReward = true;
            // The cap matters when the clock was set back: an elapsed of -2 in a period of 7 would
            // give 9 days left, and 7 is kept.
            numDayCoutIap = std::min(static_cast<int>(period - elapsed), period);
        }
    }
    if (isBonusReward) {
        currentTrackProductID = Shop().dailyBonus_pack2;
        SetUIPack2();
    } else {
        currentTrackProductID = Shop().dailyBonus_pack;
        SetUIPack1();
    }
}

void DailyBonusController::SetUIPack1() {
    bgPackNormal->SetActive(true);
    bgPackBonus->SetActive(false);
    objPack1->SetActive(true);
    objPack2->SetActive(false);
    const TableStoreCommon& shop = Shop();
    // The headline is the sum of the whole period: 20 gems a day over 7 days reads as 140.
    I18nExtension::SetTextI18n(txtTotal, "DailyBonus/UP_TO",
                               {{"GEM", shop.numDailyBonusRewardPerDay * shop.numDailyBonusDayReward}});
    I18nExtension::SetTextI18n(txtContentIAP1, "DailyBonus/txt_content_iap2",
                               {{"GEM", shop.numDailyBonusRewardPerDay}});
    I18nExtension::SetTextI18n(txtContentIAP2, "DailyBonus/txt_content_iap3", {{"DAY", shop.numDailyBonusDayReward}});
    I18nExtension::SetTextI18n(txtSaleOff, "DailyBonus/salse_off", {{"OFF", shop.salseOffDailyBonusPack}});
    FitLongLanguages();
    ShowPrice(txtPrice, shop.dailyBonus_pack);
    ShowPrice(txtPriceSale, shop.dailyBonus_packSale);
    // The setup methods run again on each redraw and share this button; without the removal a
    // click would also run the handlers of earlier setups.
    btnBuy->onClick.RemoveAll(this);
    btnBuy->onClick.Add(this, [this] { OnClickBtnBuyIAP1(); });
}

// These languages run longer: the three lines take a smaller font and move apart.
void DailyBonusController::FitLongLanguages() {
    const std::string& language = I18nManager::GetCurrentLanguage();
    const bool portuguese = language == "Portuguese";
    if (!portuguese && language != "Germany" && language != "Russian" && language != "French") return;
    for (const Ref<Text>& line : {txtContentIAP, txtContentIAP1, txtContentIAP2}) line->fontSize = 22;
    // The later moves win: Portuguese ends at -88 and Russian at -92, while Germany and French
    // keep this -85. The positions are absolute, so running this again changes nothing.
    txtContentIAP2->node().SetLocalPosition({0, -85});
    if (portuguese) {
        txtContentIAP2->node().SetLocalPosition({0, -88});
    } else {
        txtContentIAP->node().SetLocalPosition({-75, txtContentIAP->node().LocalPosition().y});
    }
    if (language == "Russian") txtContentIAP2->node().SetLocalPosition({0, -92});
}

// Prints numDayCoutIap as it stands, so UpdatePrice has to have set it first.
void DailyBonusController::SetUIPack2() {
    bgPackNormal->SetActive(false);
    bgPackBonus->SetActive(true);
    objPack1->SetActive(false);
    objPack2->SetActive(true);
    const TableStoreCommon& shop = Shop();
    txtPack2Gems->SetText(Strings::ToString(shop.numGemRewardPack2));
    I18nExtension::SetTextI18n(txtSaleOff, "DailyBonus/salse_off", {{"OFF", shop.salseOffDailyBonusPack2}});
    ShowPrice(txtPrice, shop.dailyBonus_pack2);
    ShowPrice(txtPriceSale, shop.dailyBonus_pack2Sale);
    txtPack2Days->SetText(Strings::ToString(numDayCoutIap));
    btnBuy->onClick.RemoveAll(this);
    btnBuy->onClick.Add(this, [this] { OnClickBtnBuyIAP2(); });
    if (btnClose) btnClose->node().SetLocalPosition(kPack2CloseAt);
}

void DailyBonusController::OnClickBtnBuyIAP1() {
    AudioManager::Instance()->PlaySoundBtn();
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    const TableStoreCommon& shop = Shop();
    const std::string productId = shop.dailyBonus_pack;
    const Ref<IAPManager> store = IAPManager::Instance();
    // The reward list is empty: what this pack gives is the bonus period.
    store->BuyProduct(PurchasePack::Daily_Bonus_Pack1, productId, {}, Bind([this, productId] {
                          // The purchase's own entry stored the bonus period in this frame; this redraws it.
                          DailyBonusManager::OnBuy();
                          // Has to follow OnBuy, whose date it reads, and come before
                          // UpdateRewardBonus: it turns on isBonusReward, which the cells check
                          // while they redraw.
                          UpdatePrice();
                          dailyBonusCfg = GameConfigManager::Instance()->tableDailyBonus->datas;
                          UpdateRewardBonus();
                          SetUIPack2();
                          TrackBuySuccess(productId);
                          isBuy = true;
                      }),
                      Bind([this, productId](PurchaseFailureReason reason) { TrackBuyFailed(productId, reason); }),
                      "DAILYBONUS_PACK", true, shop.dailyBonus_pack_price);
    store->analyticData = Json({{"change_type", "BUY_DAILY_BONUS_PACK1"},
                                {"price", shop.dailyBonus_pack_price},
                                {"product_id", productId},
                                {"currency", IAPManager::currency}});
    TrackBuyClick(productId);
}

void DailyBonusController::OnClickBtnBuyIAP2() {
    AudioManager::Instance()->PlaySoundBtn();
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    const TableStoreCommon& shop = Shop();
    const std::string productId = shop.dailyBonus_pack2;
    const GameRewards rewards = shop.rewards_dailybonus_pack2;
    // Read at the tap, so the box's rewards start from where the button was then, even if the
    // panel changes before the store answers.
    const Vec2 from = btnBuy->node().Position();
    const Json gift = Json({{"detail", productId},
                            {"change_type", "BUY_DAILY_BONUS_PACK2"},
                            {"location", "DAILY_BONUS"},
                            {"product_id", productId}});
    const Ref<IAPManager> store = IAPManager::Instance();
    store->BuyProduct(PurchasePack::Daily_Bonus_Pack2, productId, rewards, Bind([this, productId, rewards, from, gift] {
                          // The entry granted the rewards in this frame: the box only shows them.
                          const Ref<GameRewardController> box = UIUtils::CreateGiftBoxIAP({
                              .routeSetup = Qavi::Tools::RouteSetup::From(from, 0.5f),
                              .gameReward = rewards,
                              .onClaimCb = [] {},
                              .autoPlay = true,
                              .addImmediately = false,
                              .analyticDatas = gift,
                              .currencyChangeType = CURRENCY_CHANGE_TYPE::EARNED,
                              .giftBoxType = GiftBoxType::Type1,
                          });
                          if (box) box->SetPlayFlyAnimation();
                          isBuy = true;
                          TrackBuySuccess(productId);
                      }),
                      Bind([this, productId](PurchaseFailureReason reason) { TrackBuyFailed(productId, reason); }),
                      "DAILYBONUS_PACK2", true, shop.dailyBonus_pack_price2, {}, gift);
    store->analyticData = Json({{"change_type", "BUY_DAILY_BONUS_PACK2"},
                                {"price", shop.dailyBonus_pack_price2},
                                {"product_id", productId},
                                {"currency", IAPManager::currency}});
    TrackBuyClick(productId);
}

void DailyBonusController::UpdateRewardBonus() {
    for (int i = 0; i < std::min(Count(listDailyItem), Count(dailyBonusCfg)); ++i) {
        const Ref<DailyBonusItem>& cell = listDailyItem[i];
        // The row goes in first, since UpdateUI draws from it.
        cell->dailyBonusData = dailyBonusCfg[i];
        // Days count from 1 and cells from 0, so day 3 is cell 2. Days past the sixth stay on the
        // last cell: day 9 matches cell 5 by the second test.
        const bool today = i == dayReward - 1 || (i == DailyBonusManager::NUM_DAILY - 1 && dayReward > 5);
        if (today && !isClaimed) {
            cell->UpdateUI(true, false);
        } else {
            // With dayReward 3 still unclaimed, cells 0 and 1 are drawn as claimed and 3 to 5 as
            // plain; once isClaimed is set, cell 2 comes here too and is drawn as claimed.
            cell->UpdateUI(false, i <= dayReward - 1);
        }
    }
}

namespace {

void TrackIAP(const std::string& eventName, const std::string& productId, Json extra = Json()) {
    Json parameters = Json({{"show_type", "AUTO_POP"}, {"show_name", "DAILY_BONUS"}, {"show_product", productId}});
    // Copied after the common fields, so an extra of the same name would replace one of them.
    for (const auto& [name, value] : extra.Members()) parameters[name] = value;
    GameAnalyticManager::TrackEventIAP(eventName, parameters);
}

}  // namespace

void DailyBonusController::TrackPopupShow() {
    TrackIAP("IAP_POPUP_SHOW", currentTrackProductID);
}

void DailyBonusController::TrackBuyClick(const std::string& productId) {
    TrackIAP("IAP_CLICK_BUY", productId);
}

void DailyBonusController::TrackBuySuccess(const std::string& productId) {
    TrackIAP("IAP_BUY_RESULT_SUCCESS", productId);
}

void DailyBonusController::TrackBuyFailed(const std::string& productId, PurchaseFailureReason reason) {
    // A purchase the player called off is kept apart from one that failed; the reason's name goes
    // along in both cases.
    const bool cancelled = reason == PurchaseFailureReason::UserCancelled;
    TrackIAP("IAP_BUY_RESULT_FAIL", productId,
             Json({{"buy_result", cancelled ? "USER_CANCEL" : "BUY_FAILED"}, {"reason", EnumName(reason)}}));
}

void DailyBonusController::TrackPopupClose() {
    // The success callback of either pack sets isBuy.
    TrackIAP("IAP_POPUP_CLOSE", currentTrackProductID,
             Json({{"close_type", "CLICK_CLOSE"}, {"is_bought", isBuy ? "1" : "0"}}));
}
