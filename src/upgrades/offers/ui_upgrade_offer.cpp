/*
 * Sells a pack of gems together with a period of instant delivery. The opener sets numberPack and
 * rewardGem; SetUI then picks the product, price and code that the purchase later reads. Once the
 * store confirms, OnBuySuccess starts the period, refreshes the upgrade screen, opens a gift box
 * and closes the window. Closing by hand takes two steps: OnClickBtnClose only asks, and
 * CloseUnbought closes. Code here that really means to close therefore calls the Base version.
 */
#include "upgrades/offers/ui_upgrade_offer.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rewards/game_rewards.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_units.h"
#include "foundation/time/time_utils.h"
#include "level/play/gameplay_manager.h"
#include "shop/purchases/iap_manager.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "shop/store/table_store_common.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "upgrades/rules/upgrade_manager.h"
#include "upgrades/screen/ui_upgrade.h"
#include "upgrades/screen/ui_upgrade_hud.h"

using Gameplay::GameplayManager;

namespace {

constexpr float kShowDelay = 1;

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

const TableStoreCommon& Shop() {
    return *GameConfigManager::Instance()->tableStoreCommon;
}

// Whole hours get the short form: 7200 gives 2 and the hour unit, while 5400 leaves a remainder
// and goes to GetTimeString2.
std::string DurationText(int seconds) {
    if (seconds % 3600 == 0) return Format("{}{}", seconds / 3600, TimeUnits::Hour());
    return GameUtils::GetTimeString2(seconds);
}

}  // namespace

COMPONENT_FIELDS(UIUpgradeOffer, txtGem, txtPrice, txtDuration, txtBonus, btnBuy, btnYes, btnNo, confirmPanel,
                 imgCharacter);

void UIUpgradeOffer::Awake() {
    Base::Awake();
    // It comes a moment after the lose screen, so that the loss is seen first.
    root->SetActive(false);
    btnOutSide->SetActive(false);
    UIUtils::DelayCall(kShowDelay, Bind([this] {
                           root->SetActive(true);
                           btnOutSide->SetActive(true);
                           OnShowAnimation();
                       }))
        .SetTarget(this);
    // The store's price may come after the window is filled, so the label is updated at each
    // event.
    IAPManager::onIAPEvent.Add(this, &UIUpgradeOffer::UpdatePrice);
}

void UIUpgradeOffer::SetUI() {
    imgCharacter->SetActive(!GameUtils::IsScreenIpad());
    I18nExtension::SetTextI18n(txtBonus, "UIPopup/bonus", {{"NUM", Global().numbonus}});
    txtDuration->SetText(DurationText(Global().timeNoDelivery));
    txtGem->SetText(Strings::ToString(rewardGem));
    // Any number other than 1 selects the second pack. Product, price and code are chosen by the
    // same test, so that they stay in step.
    const bool first = numberPack == 1;
    keyIap = first ? Shop().offer_upgrade_pack1 : Shop().offer_upgrade_pack2;
    priceIap = first ? Shop().offer_upgrade_price1 : Shop().offer_upgrade_price2;
    productCode = first ? "UPGRADE_OFFER_PACK1" : "UPGRADE_OFFER_PACK2";
    // Looks the price up by keyIap, so it has to follow the choice above.
    UpdatePrice();

    // SetUI may run again; without the removal, one tap would then start two purchases.
    for (const Ref<Button>& button : {btnBuy, btnNo, btnYes}) button->onClick.RemoveAll(this);
    btnBuy->onClick.Add(this, &UIUpgradeOffer::OnClickBuy);
    btnNo->onClick.Add(this, [this] { confirmPanel->SetActive(false); });
    btnYes->onClick.Add(this, &UIUpgradeOffer::CloseUnbought);
    confirmPanel->SetActive(false);
    // Track sends keyIap as the product, so this too has to wait until the pack is chosen.
    Track("IAP_POPUP_SHOW");
}

void UIUpgradeOffer::UpdatePrice() {
    const std::string price = IAPManager::GetIAPData(keyIap).price;
    // An empty price leaves the label as it is instead of blanking it.
    if (!price.empty()) txtPrice->SetText(price);
}

// The offer asks once more before it goes.
void UIUpgradeOffer::OnClickBtnClose() {
    // Nothing closes yet: btnNo hides the panel again, and btnYes goes on to CloseUnbought.
    confirmPanel->SetActive(true);
}

void UIUpgradeOffer::CloseUnbought() {
    // The Base call is needed, as this class's own override would only show the question again.
    Base::OnClickBtnClose();
    Track("IAP_POPUP_CLOSE", Json({{"close_type", "CLICK_CLOSE"}, {"is_bought", "0"}}));
}

void UIUpgradeOffer::OnClickBuy() {
    GameRewards rewards;
    // OnBuySuccess builds the same two rewards for its box; keep the lists alike, or the box would
    // show something other than what was bought. The quantity of NODELIVERY is a time in seconds.
    rewards.config = {{.type = REWARD_TYPE::GEM, .quantity = rewardGem},
                      {.type = REWARD_TYPE::NODELIVERY, .quantity = Global().timeNoDelivery}};
    const Json gift = Json({{"change_type", "BUY_UPGRADE_OFFER"},
                            {"product_id", keyIap},
                            {"currency", IAPManager::currency},
                            {"rest_id", GameplayManager::CurrentRestaurant}});
    const Ref<IAPManager> store = IAPManager::Instance();
    store->BuyProduct(PurchasePack::Instance_Delivery, keyIap, rewards, Bind(&UIUpgradeOffer::OnBuySuccess),
                      Bind(&UIUpgradeOffer::OnBuyFail), productCode, true, priceIap, {}, gift);
    Track("IAP_CLICK_BUY", Json({{"rest_id", GameplayManager::CurrentRestaurant}}));
    // A copy, so that the price goes into the analytics and not into `gift`.
    Json analytics = gift;
    analytics["price"] = priceIap;
    store->analyticData = analytics;
}

void UIUpgradeOffer::OnBuySuccessAction() {
    // The moment of purchase is stored, not the end of the period, and another purchase overwrites
    // it. Nothing here touches a window, which lets the method be static.
    DataManager::GetDataModel().common->SetString(UpgradeManager::KeyTimeNoDelivery,
                                                  DateTimeUtils::ToStringFormatExact(TimeUtils::GetAntiCheatTime()));
    UpgradeManager::ForceDeliveryAllRest();
}

void UIUpgradeOffer::OnBuySuccess() {
    // Paid for in this frame: the period and the end of the running deliveries; the box only shows the gems.
    OnBuySuccessAction();
    if (const Ref<UIUpgrade> screen = UIUpgrade::Instance()) {
        screen->HideDeliveryAllItem();
        screen->CheckTimerNoDelivery();
        screen->UpdateUIIAP(true);
    }

    GameRewards rewards;
    rewards.config = {{.type = REWARD_TYPE::GEM, .quantity = rewardGem},
                      {.type = REWARD_TYPE::NODELIVERY, .quantity = Global().timeNoDelivery}};
    // The window closes at the end of this method, while the claim may come later. The callback
    // therefore captures copies of the two values it needs and not `this`.
    const std::string product = keyIap;
    const POPUP_SHOW_TYPE shown = popupShowType;
    UIUtils::CreateGiftBox({
        .gameReward = rewards,
        .onClaimCb =
            [product, shown] {
                // Looked up again at the claim, since the screen may have gone in the meantime.
                if (const Ref<UIUpgrade> screen = UIUpgrade::Instance(); screen && screen->upgradeHUD)
                    screen->upgradeHUD->UpdateCurrency();
                // Both events wait for the claim. Track belongs to the window, so its three common
                // keys are filled in by hand here and have to match those in Track.
                for (const auto& [event, extra] :
                     {std::pair("IAP_BUY_RESULT_SUCCESS", Json::MakeObject()),
                      {"IAP_POPUP_CLOSE", Json({{"close_type", "AUTO_CLOSE"}, {"is_bought", "1"}})}}) {
                    Json parameters = extra;
                    parameters["show_type"] = EnumName(shown);
                    parameters["show_name"] = "UPGRADE_OFFER";
                    parameters["show_product"] = product;
                    GameAnalyticManager::TrackEventIAP(event, parameters);
                }
            },
        .speedModifier = 1.2f,
        // The purchase granted them in the frame that it was paid; the box shows them.
        .addImmediately = false,
        .topbarRestId = GameplayManager::CurrentRestaurant,
    });
    // Skips the question, as the pack is bought.
    Base::OnClickBtnClose();
}

void UIUpgradeOffer::OnBuyFail(PurchaseFailureReason reason) {
    // Only the player's own cancelling counts as USER_CANCEL. The window stays open after a
    // failure, so the player can try again.
    const bool cancelled = reason == PurchaseFailureReason::UserCancelled;
    Track("IAP_BUY_RESULT_FAIL",
          Json({{"buy_result", cancelled ? "USER_CANCEL" : "BUY_FAILED"}, {"reason", EnumName(reason)}}));
}

void UIUpgradeOffer::Track(const std::string& event, Json extra) const {
    // Written after the caller's values, so these keys win over any of the same name.
    extra["show_type"] = EnumName(popupShowType);
    extra["show_name"] = "UPGRADE_OFFER";
    extra["show_product"] = keyIap;
    GameAnalyticManager::TrackEventIAP(event, std::move(extra));
}
