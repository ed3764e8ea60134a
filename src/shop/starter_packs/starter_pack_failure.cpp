/*
 * Sells a restaurant's failure pack, cut down to the booster matching the last loss plus gems.
 * Open creates the window and Init copies the table row and fills starterPackRewards, which is
 * what the player sees, what the store is asked to sell and what the gift box shows. A purchase
 * runs from OnClickBtnBuy through OnBuySuccess to OnGiftClaimed, which closes the window. The
 * close button is the other way out, and closing_ lets only one of the two run. Init has to run
 * before a purchase, since without a row the buy handler returns early.
 */
#include "shop/starter_packs/starter_pack_failure.h"

#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/purchases/iap_manager.h"
#include "shop/starter_packs/starter_pack_purchase.h"
#include "shop/starter_packs/table_starter_pack_failure.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/reward_popup/reward_item.h"
#include "ui/top_bar/ui_topbar_manager.h"

using Gameplay::GameplayManager;
using Gameplay::PREVIOUS_GAMEPLAY_STATE;

COMPONENT_FIELDS(StarterPackFailure, btnBuy, txtPrice, txtTitle, rewardWhisk, rewardBoost);

void StarterPackFailure::Open(int resId, POPUP_SHOW_TYPE showType, const Action& onClose) {
    // When no window opens, onClose is called at once, so the steps waiting behind this popup
    // still go on.
    if (const auto window = PopupManager::Open<StarterPackFailure>(UIConstants::UIStarterPackFail, {}, onClose)) {
        window->Init(resId, false, showType);
    } else if (onClose) {
        onClose();
    }
}

// Maps the last result to the one booster the pack will show. The three unmet goals (customers,
// likes, dishes) share GROCERIES, and a state not listed falls to TELFON, so there is a type to
// search for even after an unexpected state.
REWARD_TYPE StarterPackFailure::GetBoosterByGameState() {
    switch (GameplayManager::PreviousGameplayState) {
        case PREVIOUS_GAMEPLAY_STATE::TRASHED:
            return REWARD_TYPE::FLASH_FRY;
        case PREVIOUS_GAMEPLAY_STATE::CUS_LEAVED:
            return REWARD_TYPE::HAPPY_HOUR;
        case PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_COINS:
            return REWARD_TYPE::MONEY_MAKER;
        case PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_CUS:
        case PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_LIKE:
        case PREVIOUS_GAMEPLAY_STATE::NOT_ENOUGH_DISH:
            return REWARD_TYPE::GROCERIES;
        default:
            return REWARD_TYPE::TELFON;
    }
}

void StarterPackFailure::Awake() {
    Base::Awake();
    btnBuy->onClick.Add(this, &StarterPackFailure::OnClickBtnBuy);
    // Prices are refreshed on store events as well, so a price that is still empty when Init runs
    // can be filled in later.
    IAPManager::onIAPEvent.Add(this, &StarterPackFailure::UpdatePrice);
}

void StarterPackFailure::Init(int restaurant, bool first, POPUP_SHOW_TYPE showType) {
    popup_show_type = showType;
    firstTime = first;
    resId = restaurant;
    buySuccess = false;
    closing_ = false;
    // A window shown again sells only what this show offers.
    starterPackRewards.config.clear();
    UITopbarManager::Instance()->ShowTopBarShop();
    const auto& rows = GameConfigManager::Instance()->tableStarterPackFailure->configs;
    const auto row = std::ranges::find_if(rows, [&](const StarterPackItemCfg& r) { return r.resId == resId; });
    hasRow_ = row != rows.end();
    // Without a row the window stays empty, and its buy sells nothing.
    starterPackItemCfg = hasRow_ ? *row : StarterPackItemCfg{};
    if (!hasRow_) return;
    // Has to follow the copy of the row and hasRow_, as it reads both.
    UpdatePrice();
    I18nExtension::SetTextI18n(txtTitle, row->name, {{"REST_NAME", APIItemMapSupport::GetNameRestI18(resId)}});

    const auto& items = row->rewards.config;
    const REWARD_TYPE boost = GetBoosterByGameState();
    const auto booster = std::ranges::find_if(items, [&](const GameRewardItem& item) { return item.type == boost; });
    // The slot is hidden when the pack has no such booster, and the pack then sells the gems
    // alone. A booster with quantity 3 is labelled "x3" and goes unchanged into the rewards to be
    // sold.
    rewardBoost->SetActive(booster != items.end());
    if (booster != items.end()) {
        rewardBoost->SetDataItem(*booster, REWARD_TYPE::NONE, -1, "x" + std::to_string(booster->quantity),
                                 Sprite::Find("common/" + booster->icon));
        starterPackRewards.config.push_back(*booster);
    }
    const auto gems =
        std::ranges::find_if(items, [](const GameRewardItem& item) { return item.type == REWARD_TYPE::GEM; });
    rewardWhisk->SetActive(gems != items.end());
    // Gems follow the same rule as the booster. If neither is in the row, the reward list stays
    // empty and OnClickBtnBuy refuses to sell.
    if (gems != items.end()) {
        rewardWhisk->SetDataItem(*gems, REWARD_TYPE::NONE, -1, std::to_string(gems->quantity));
        starterPackRewards.config.push_back(*gems);
    }
    Track("IAP_POPUP_SHOW");
}

void StarterPackFailure::UpdatePrice() {
    // A store event can arrive before Init has found a row, and there is no product to look up
    // then.
    if (!hasRow_) return;
    const std::string price = IAPManager::GetIAPData(starterPackItemCfg.productId).price;
    // An empty price leaves the text as it is, so a known price is not wiped out.
    if (!price.empty()) txtPrice->SetText(price);
}

// The purchase and the gift box both take their data from here, so the two report the same source,
// restaurant and product.
Json StarterPackFailure::GiftAnalytics() const {
    return StarterPackPurchase::GiftAnalytics("BUY_STARTER_PACK_FAILURE", resId, starterPackItemCfg.productId);
}

void StarterPackFailure::OnClickBtnBuy() {
    AudioManager::Instance()->PlaySoundBtn();
    // Without a row there is nothing to sell.
    if (!hasRow_ || starterPackRewards.config.empty()) return;
    if (!GameUtils::HasInternet()) {
        UIUtils::NoInternetNotice();
        return;
    }
    const std::string& product = starterPackItemCfg.productId;
    const float price = starterPackItemCfg.price;
    const Ref<IAPManager> store = IAPManager::Instance();
    // The window stays open while the store works. Success leads to the gift box, and a failure is
    // only tracked, so the player can press buy again.
    store->BuyProduct(PurchasePack::Starter_Pack_Failure, product, starterPackRewards,
                      Bind(&StarterPackFailure::OnBuySuccess), Bind(&StarterPackFailure::OnBuyFailed), "FAILURE_PACK",
                      true, price, {}, GiftAnalytics());
    store->analyticData = StarterPackPurchase::StoreAnalytics("BUY_STARTER_PACK_FAILURE", price, product, resId);
    Track("IAP_CLICK_BUY");
}

void StarterPackFailure::OnBuySuccess() {
    // Set before the gift box appears: if the player closes the window without claiming,
    // OnClickBtnClose must not raise closeNotBuy for a pack that was bought.
    buySuccess = true;
    Track("IAP_BUY_RESULT_SUCCESS");
    // Granted by the purchase in this frame; the box only shows the goods.
    const Ref<GameRewardController> box = UIUtils::CreateGiftBoxIAP({
        .routeSetup = Qavi::Tools::RouteSetup::From(btnBuy ? btnBuy->node().Position() : Vec2{}, 0.5f),
        .gameReward = starterPackRewards,
        .onClaimCb = Bind(&StarterPackFailure::OnGiftClaimed),
        .addImmediately = false,
        .analyticDatas = GiftAnalytics(),
        .currencyChangeType = CURRENCY_CHANGE_TYPE::PURCHASE,
        .giftBoxType = GiftBoxType::Type1,
    });
    if (box) box->SetPlayFlyAnimation();
}

void StarterPackFailure::OnBuyFailed(PurchaseFailureReason reason) {
    Track("IAP_BUY_RESULT_FAIL", StarterPackPurchase::FailureFields(reason));
}

// Runs when the player claims the gift, which may be long after the purchase. By then the window
// may be gone or already closed by its button, hence the checks before any member is changed.
// Unlike OnClickBtnClose, this path shows no interstitial and leaves closeNotBuy alone.
void StarterPackFailure::OnGiftClaimed() {
    if (!IsAlive() || IsReleased() || closing_) return;
    closing_ = true;
    UITopbarManager::Instance()->UpdateTopBarState();
    StarterPackPurchase::OfferFollowUp(onHideCallBack);
    Base::OnClickBtnClose();
    Track("IAP_POPUP_CLOSE", {{"close_type", "AUTO_CLOSE"}, {"is_bought", "1"}});
}

void StarterPackFailure::OnClickBtnClose() {
    // A second tap during closing would otherwise show another interstitial and track another
    // close.
    if (closing_) return;
    closing_ = true;
    IronSourceController::Instance()->ShowInterstitial("StarterPack");
    // Raised before the base class closes the window, so whatever runs on closing already finds it
    // set. It is static and outlives the window, and nothing in this class lowers it again.
    if (!buySuccess) closeNotBuy = true;
    UITopbarManager::Instance()->UpdateTopBarState();
    Base::OnClickBtnClose();
    Track("IAP_POPUP_CLOSE", {{"close_type", "CLICK_CLOSE"}, {"is_bought", "0"}});
}

// Adds the show type, pack name, product and restaurant to each event of this window. Without a
// row the product is an empty string, as when such a window is closed.
void StarterPackFailure::Track(const char* eventName, Json extra) const {
    StarterPackPurchase::Track(eventName, popup_show_type, "STARTER_PACK_FAILURE", starterPackItemCfg.productId, resId,
                               extra);
}
