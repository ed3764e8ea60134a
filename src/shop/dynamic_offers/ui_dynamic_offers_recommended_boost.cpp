/*
 * Shows a booster offer as a free, video or paid panel and hands over what it earns. ShowPopup
 * evens out the booster list, opens the window and calls Fill, which resets the state of the last
 * showing and fills one panel. Claim and a watched video add the boosters to the currency data
 * directly; a purchase passes its reward to IAPManager and hears back in OnBuySuccess. All three
 * then count the grant, close the window and ask UIGameLose to retry the level. The handlers share
 * closing_ and granted_, which turn away repeated taps.
 */
#include "shop/dynamic_offers/ui_dynamic_offers_recommended_boost.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "data/config/table_global.h"
#include "data/currency/boost_type.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/results/ui_game_lose.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/dynamic_offers/dynamic_offers_recommended_boosters.h"
#include "shop/purchases/iap_manager.h"
#include "shop/store/table_store_common.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/message_box/message_box_data.h"
#include "ui/popups/popup_manager.h"

using Gameplay::GameplayManager;

namespace {

// Lowest LoopCount() at which turning down the paid pack can bring up the video offer: at 4 the
// window just closes, at 5 the video offer follows if an ad is ready.
constexpr int kLoopForSecondChance = 5;

// Record stored with the free and the video grant. The purchase passes the same change_type and
// change_location in OnPressed_Buy, so a change to either belongs in both places.
Json GrantAnalytics(BOOST_TYPE kind) {
    return {{"change_type", "RETRY_GAMEPLAY_OFFER_BOOSTER"},
            {"change_location", "GAMEPLAY"},
            {"boost_type", EnumName(kind)},
            {"detail", EnumName(kind)}};
}

}  // namespace

COMPONENT_FIELDS(UIDynamicOffersRecommendedBoost, boostSpr_Teflon, boostSpr_MoneyMaker, boostSpr_FlashFry,
                 boostSprBuyFree_Teflon, boostSprBuyFree_MoneyMaker, boostSprBuyFree_FlashFry, iconAnimation,
                 btnBoostFree, boostImg_Ads, boostImg_Ads_2, boostImg_Buy, boostImg_Buy_2, boostImg_Buy_2_Big,
                 bubbleGo_Free, bubbleGo_1, bubbleGo_2, bubbleGo_1_Buy, bubbleGo_2_Buy, descTxt_Free, bubbleTxt_Free,
                 bubbleTxt_1, bubbleTxt_2, bubbleTxt_1_Buy, bubbleTxt_2_Buy, boostNameTxt_Buy_ForBoth,
                 boostNameTxt_1_Buy, boostNameTxt_2_Buy, freeGo, adsGo, buyGo, background, btnClose_Buy, numBoostTxt,
                 numBoostTxt_2, numBoostTxt_Buy, numBoostTxt_2_Buy, buyPriceTxt, titleText, freeText_Buy_Teflon,
                 freeText_Buy_MoneyMaker, freeText_Buy_FlashFry, saleBuyTxt, claimBtn, buyBtn, btnWatch, btnWatchImg,
                 btnWatchIconImg, watchAdsSprite_Inactive, watchAdsIconSprite_Inactive);

// Brings the list into the shape its panel expects before the window opens. An empty list opens
// nothing, because the fill and grant methods read currentBoosts.front() without checking.
void UIDynamicOffersRecommendedBoost::ShowPopup(std::vector<BOOST_TYPE> boosts, bool isOfferFree, bool isAds) {
    if (boosts.empty()) return;
    const bool paid = !isOfferFree && !isAds;
    // The video panel shows a repeated kind once: [TEFLON, TEFLON] becomes [TEFLON], so the second
    // picture stays hidden and the grant is 1 * 1 = 1 booster.
    if (!paid && isAds && boosts.size() == 2 && boosts[0] == boosts[1]) boosts.erase(boosts.begin());
    // The paid panel has two slots, so a single kind is doubled: [TEFLON] becomes [TEFLON,
    // TEFLON]. SameKind() then picks the single-kind product and the big second picture.
    if (paid && boosts.size() == 1) boosts.push_back(boosts.front());
    PopupManager::Instance()->OpenPopupWindows(
        UIConstants::UIDynamicOffersRecommendedBoost, [boosts, isOfferFree, isAds](Ref<UIPopWindows> window) {
            if (const auto offer = window.As<UIDynamicOffersRecommendedBoost>()) {
                // The list has to be in place before Fill, which reads it to choose pictures,
                // texts and, for the paid pack, the product.
                offer->currentBoosts = boosts;
                offer->Fill(isOfferFree, isAds);
            }
        });
}

void UIDynamicOffersRecommendedBoost::Awake() {
    Base::Awake();
    claimBtn->onClick.Add(this, &UIDynamicOffersRecommendedBoost::OnPressed_Claim);
    btnWatch->onClick.Add(this, &UIDynamicOffersRecommendedBoost::OnPressed_WatchAds);
    buyBtn->onClick.Add(this, &UIDynamicOffersRecommendedBoost::OnPressed_Buy);
    btnClose_Buy->onClick.Add(this, &UIDynamicOffersRecommendedBoost::OnPressed_UserClose);
    btnBoostFree->onClick.Add(this, &UIDynamicOffersRecommendedBoost::OnPressed_Boost_Free);
    boostImg_Ads->GetComponent<Button>()->onClick.Add(this, [this] { OnPressed_Boost_BuyOrAds(0); });
    boostImg_Ads_2->GetComponent<Button>()->onClick.Add(this, [this] { OnPressed_Boost_BuyOrAds(1); });
    boostImg_Buy->GetComponent<Button>()->onClick.Add(this, [this] { OnPressed_Boost_BuyOrAds(0); });
    // Both versions of the second paid picture report index 1, since FillBuy shows just one of
    // them at a time.
    boostImg_Buy_2->GetComponent<Button>()->onClick.Add(this, [this] { OnPressed_Boost_BuyOrAds(1); });
    boostImg_Buy_2_Big->GetComponent<Button>()->onClick.Add(this, [this] { OnPressed_Boost_BuyOrAds(1); });
    // Refreshes the price on store events, for a price that was still empty when the panel was
    // filled.
    IAPManager::onIAPEvent.Add(this, &UIDynamicOffersRecommendedBoost::UpdateBuyButtonPrice);
}

void UIDynamicOffersRecommendedBoost::OnEnable() {
    Base::OnEnable();
    const TableStoreCommon& shop = *GameConfigManager::Instance()->tableStoreCommon;
    // The product ids must be set before FillBuy runs, because its analytics event and the price
    // lookup both use them.
    productID = shop.offer_booster_pack;
    productID_2 = shop.offer_booster_pack_2;
    I18nExtension::SetTextI18n(descTxt_Free, "UIPopup/ui_dynamicofferboost_free");
    I18nExtension::SetTextI18n(saleBuyTxt, "UIPopup/boost_offer_bonus_text",
                               {{"NUM", GameConfigManager::Instance()->tableGlobal->numbonus_OfferBoost}});
}

void UIDynamicOffersRecommendedBoost::OnDisable() {
    // Only the paid panel reports its closing. The close type and the bought flag must therefore
    // be final before the window is disabled; CloseWindow and OnBuySuccess see to that.
    if (buyGo->IsActiveSelf()) {
        Track("IAP_POPUP_CLOSE", {{"close_type", popupCloseType}, {"is_bought", isBoughtSuccess ? "1" : "0"}});
    }
    Base::OnDisable();
}

// Resets everything a previous showing may have left behind, then fills exactly one panel. If both
// flags are set, the free offer wins: the video panel stays off and FillFree runs.
void UIDynamicOffersRecommendedBoost::Fill(bool isOfferFree, bool isAds) {
    closing_ = false;
    granted_ = false;
    isBoughtSuccess = false;
    popupCloseType = "CLICK_CLOSE";
    const bool paid = !isOfferFree && !isAds;
    // The free offer has no close button, so claiming is the way out that it shows.
    if (btnClose) btnClose->SetActive(!isOfferFree);
    freeGo->SetActive(isOfferFree);
    adsGo->SetActive(isAds && !isOfferFree);
    // The panels are switched before they are filled because other methods read the active panel
    // as the window's mode. With buyGo still off, UpdateBuyButtonPrice would return without
    // writing a price.
    buyGo->SetActive(paid);
    background->SetActive(!paid);
    claimBtn->SetInteractable(true);
    btnWatch->SetInteractable(true);
    buyBtn->SetInteractable(true);
    SetActiveBubble(false, -1);
    if (isOfferFree) return FillFree();
    if (isAds) return FillAds();
    FillBuy();
}

Sprite UIDynamicOffersRecommendedBoost::PictureOf(BOOST_TYPE type) const {
    switch (type) {
        case BOOST_TYPE::TEFLON:
            return boostSpr_Teflon;
        case BOOST_TYPE::FLASH_FRY:
            return boostSpr_FlashFry;
        case BOOST_TYPE::MONEY_MAKER:
            return boostSpr_MoneyMaker;
        default:
            // An empty sprite tells the callers to leave the picture as it is.
            return {};
    }
}

void UIDynamicOffersRecommendedBoost::FillFree() {
    I18nExtension::SetTextI18n(titleText, "UIPopup/title_gift_upgrade");
    std::string name, description;
    GetBoostInfo(currentBoosts.front(), name, description);
    if (!description.empty()) I18nExtension::SetTextI18n(bubbleTxt_Free, description);
    // Clears the pose left by an earlier clip, so that parts the new clip doesn't animate start
    // from their defaults.
    iconAnimation->SetToSetupPose();
    // Each booster has its own clip, at the size that suits its shape.
    const BOOST_TYPE kind = currentBoosts.front();
    const char* clip = kind == BOOST_TYPE::MONEY_MAKER ? "boost3-idle"
                       : kind == BOOST_TYPE::FLASH_FRY ? "boost2-idle"
                       : kind == BOOST_TYPE::TEFLON    ? "boost1-idle"
                                                       : nullptr;
    // A kind without a clip stays in the setup pose and keeps the current scale.
    if (!clip) return;
    const float scale = kind == BOOST_TYPE::MONEY_MAKER ? 1.1f : kind == BOOST_TYPE::FLASH_FRY ? 0.8f : 0.9f;
    iconAnimation->Play(clip, false);
    iconAnimation->node().SetLocalScale(scale);
}

void UIDynamicOffersRecommendedBoost::FillAds() {
    I18nExtension::SetTextI18n(titleText, "UIPopup/boost_offer_title");
    numBoostTxt->SetText(Format("x{}", numberBoostWhenAds));
    numBoostTxt_2->SetText(Format("x{}", numberBoostWhenAds));
    boostImg_Ads_2->SetActive(currentBoosts.size() > 1);
    std::string name, description;
    GetBoostInfo(currentBoosts.front(), name, description);
    if (!description.empty()) I18nExtension::SetTextI18n(bubbleTxt_1, description);
    if (const Sprite picture = PictureOf(currentBoosts.front())) boostImg_Ads->sprite = picture;
    if (currentBoosts.size() > 1) {
        GetBoostInfo(currentBoosts[1], name, description);
        if (!description.empty()) I18nExtension::SetTextI18n(bubbleTxt_2, description);
        if (const Sprite picture = PictureOf(currentBoosts[1])) boostImg_Ads_2->sprite = picture;
    }
}

// Decides between the one-kind and the two-kind pack. Product, price, labels and quantities all go
// through this test, so they can't disagree about which pack is on offer. A list with fewer than
// two entries counts as one kind.
bool UIDynamicOffersRecommendedBoost::SameKind() const {
    return currentBoosts.size() < 2 || currentBoosts[0] == currentBoosts[1];
}

void UIDynamicOffersRecommendedBoost::FillBuy() {
    Track("IAP_POPUP_SHOW");
    UpdateBuyButtonPrice();
    const bool same = SameKind();
    // The label counts boosters per slot, not per pack: one kind shows x2 on both slots, 4
    // boosters in all.
    const std::string count = Format("x{}", same ? numberBoostWhenBuy_SingleItem : numberBoostWhenBuy_TwoItem);
    numBoostTxt_Buy->SetText(count);
    numBoostTxt_2_Buy->SetText(count);
    std::string name, description;
    GetBoostInfo(currentBoosts.front(), name, description);
    if (!description.empty()) I18nExtension::SetTextI18n(bubbleTxt_1_Buy, description);
    boostNameTxt_1_Buy->SetText("\"" + name + "\"");
    boostNameTxt_Buy_ForBoth->SetText("\"" + name + "\"");
    boostNameTxt_Buy_ForBoth->SetActive(same);
    boostNameTxt_1_Buy->SetActive(!same);
    boostNameTxt_2_Buy->SetActive(!same);
    if (const Sprite picture = PictureOf(currentBoosts.front())) boostImg_Buy->sprite = picture;
    boostImg_Buy_2->SetActive(!same);
    boostImg_Buy_2_Big->SetActive(same);
    // All three labels go off first, because the window may still show the one from an earlier
    // offer; the switch below turns on the one that matches the second slot.
    for (const Ref<Node>& label : {freeText_Buy_Teflon, freeText_Buy_MoneyMaker, freeText_Buy_FlashFry}) {
        label->SetActive(false);
    }
    if (currentBoosts.size() < 2) return;
    const BOOST_TYPE second = currentBoosts[1];
    GetBoostInfo(second, name, description);
    if (!description.empty()) I18nExtension::SetTextI18n(bubbleTxt_2_Buy, description);
    boostNameTxt_2_Buy->SetText("\"" + name + "\"");
    if (!same) {
        if (const Sprite picture = PictureOf(second)) boostImg_Buy_2->sprite = picture;
        return;
    }
    // With one kind in both slots, the second slot uses the big picture with its own artwork and
    // label instead of repeating the first picture.
    switch (second) {
        case BOOST_TYPE::TEFLON:
            boostImg_Buy_2_Big->sprite = boostSprBuyFree_Teflon;
            freeText_Buy_Teflon->SetActive(true);
            break;
        case BOOST_TYPE::FLASH_FRY:
            boostImg_Buy_2_Big->sprite = boostSprBuyFree_FlashFry;
            freeText_Buy_FlashFry->SetActive(true);
            break;
        case BOOST_TYPE::MONEY_MAKER:
            boostImg_Buy_2_Big->sprite = boostSprBuyFree_MoneyMaker;
            freeText_Buy_MoneyMaker->SetActive(true);
            break;
        default:
            break;
    }
}

// Returns the name already translated but the description as a key, which the callers pass to
// SetTextI18n. Both strings are cleared first: callers reuse them for the second booster, and a
// missing row must give empty text rather than the first booster's.
void UIDynamicOffersRecommendedBoost::GetBoostInfo(BOOST_TYPE type, std::string& name, std::string& descriptionTerm) {
    name.clear();
    descriptionTerm.clear();
    const BoosterItemCfg* row = GameConfigManager::Instance()->tableBooster->GetBoosterItemCfg(type);
    if (!row) return;
    descriptionTerm = row->content_info;
    name = I18nExtension::GetTextI18n(row->name);
}

std::string UIDynamicOffersRecommendedBoost::GetProductIDByCurrentBoosts() const {
    return SameKind() ? productID : productID_2;
}

void UIDynamicOffersRecommendedBoost::UpdateBuyButtonPrice() {
    // Store events also arrive while a free or video offer is showing, and those have no price to
    // update.
    if (!buyGo->IsActiveSelf()) return;
    const std::string price = IAPManager::GetIAPData(GetProductIDByCurrentBoosts()).price;
    // With no price from the store yet, the label keeps its present text until a later store
    // event.
    if (!price.empty()) buyPriceTxt->SetText(price);
}

void UIDynamicOffersRecommendedBoost::OnPressed_Claim() {
    if (closing_ || granted_) return;
    claimBtn->SetInteractable(false);
    const BOOST_TYPE kind = currentBoosts.front();
    // Each entry is worth numberBoostWhenAds: a single [TEFLON] gives 1 * 1 = 1 booster.
    const int count = numberBoostWhenAds * static_cast<int>(currentBoosts.size());
    // The gift is the player's in this frame; the goal window's slot effect only shows it.
    granted_ = true;
    DataManager::GetDataCurrency()->AddBooster(kind, count, GrantAnalytics(kind), true, CURRENCY_CHANGE_TYPE::EARNED);
    TrackingGotBoosts(numberBoostWhenAds);
    FlyBoostToGoalPopupAndClose(numberBoostWhenAds);
}

// Greys the watch button: no taps, inactive pictures where they are set, and the inactive outline
// colour on its labels.
void UIDynamicOffersRecommendedBoost::SetDisableBtnAds() {
    btnWatch->SetInteractable(false);
    if (watchAdsSprite_Inactive) btnWatchImg->sprite = watchAdsSprite_Inactive;
    if (watchAdsIconSprite_Inactive) btnWatchIconImg->sprite = watchAdsIconSprite_Inactive;
    // The labels are looked up once and kept, so later calls only recolour them.
    if (outlinesAdsText.empty()) outlinesAdsText = btnWatch->node().GetComponentsInChildren<Text>(true);
    for (const Ref<Text>& label : outlinesAdsText) label->SetEdgeColor(watchAdsTextOutline_Inactive);
}

void UIDynamicOffersRecommendedBoost::OnPressed_WatchAds() {
    if (closing_ || granted_) return;
    SetDisableBtnAds();
    // The first callback brings the result of the video, the second whether there was one to show.
    // Either may come after the window has gone, so both check its state before touching the
    // button.
    IronSourceController::Instance()->ShowRewardedVideo2(
        adPlace, Bind([this](bool watched) {
            UIDynamicOffersRecommendedBoost& self = *this;
            if (!self.IsAlive() || self.IsReleased()) return;
            // A video that wasn't watched through earns nothing, but the player may try again.
            if (!watched) return self.btnWatch->SetInteractable(true);
            self.WatchAdsSuccess();
        }),
        Bind([this](bool available) {
            UIDynamicOffersRecommendedBoost& self = *this;
            if (available || !self.IsAlive() || self.IsReleased()) return;
            self.btnWatch->SetInteractable(true);
            // With a connection, the cause is a lack of ads; without one, the notice asks the
            // player to check the internet.
            if (GameUtils::HasInternet()) {
                UIUtils::NoInternetNotice({}, false, "no_ads_available", "no_available_ads");
            } else {
                UIUtils::NoInternetNotice({}, false, "no_internet_connection", "please_check_internet");
            }
        }));
    // Sent for each accepted tap, whatever becomes of the video; the boosters gained are reported
    // by TrackingGotBoosts.
    GameAnalyticManager::TrackEvent("WATCHAD_BOOST_OFFER");
}

void UIDynamicOffersRecommendedBoost::WatchAdsSuccess() {
    // Checked again here because the window may have started closing, or a grant may have been
    // made, since the tap that started the video.
    if (closing_ || granted_) return;
    const BOOST_TYPE kind = currentBoosts.front();
    granted_ = true;
    // Earned with the video's reward, in this frame.
    DataManager::GetDataCurrency()->AddBooster(kind, numberBoostWhenAds * static_cast<int>(currentBoosts.size()),
                                               GrantAnalytics(kind), true, CURRENCY_CHANGE_TYPE::EARNED);
    TrackingGotBoosts(numberBoostWhenAds);
    FlyBoostToGoalPopupAndClose(numberBoostWhenAds);
}

void UIDynamicOffersRecommendedBoost::OnPressed_Buy() {
    if (closing_ || granted_) return;
    buyBtn->SetInteractable(false);
    const TableStoreCommon& shop = *GameConfigManager::Instance()->tableStoreCommon;
    const bool same = SameKind();
    // Must follow the same test as GetProductIDByCurrentBoosts, or the reported price would belong
    // to the other product.
    const float price = same ? shop.offer_booster_price : shop.offer_booster_price_2;
    // Kept in a member so that OnBuyFailed can name the product that was asked for.
    requestedProduct_ = GetProductIDByCurrentBoosts();
    const int restaurant = GameplayManager::CurrentRestaurant;
    Track("IAP_CLICK_BUY", {{"rest_id", restaurant}, {"detail", restaurant}});
    // For a pack of one kind, [TEFLON, TEFLON] gives 2 entries and a quantity of 2 * 2 = 4, in
    // line with the two x2 labels. The 2 below has to change together with
    // numberBoostWhenBuy_SingleItem.
    const int entries = std::max<int>(1, static_cast<int>(currentBoosts.size()));
    const GameRewards rewards{{{.type = GameUtils::ConvertBoostTypeToRewardType(currentBoosts.front()),
                                .quantity = entries * (same ? 2 : 4)}}};
    const Ref<IAPManager> store = IAPManager::Instance();
    // granted_ stays false while the purchase is pending and is set in OnBuySuccess, so after a
    // failure the buy button works again.
    store->BuyProduct(PurchasePack::Recommend_Boosts, requestedProduct_, rewards,
                      Bind(&UIDynamicOffersRecommendedBoost::OnBuySuccess),
                      Bind(&UIDynamicOffersRecommendedBoost::OnBuyFailed), "OFFER_BOOST", true, price, {},
                      {{"change_type", "RETRY_GAMEPLAY_OFFER_BOOSTER"}, {"change_location", "GAMEPLAY"}});
    store->analyticData = {{"change_type", "RETRY_GAMEPLAY_OFFER_BOOSTER"},
                           {"price", price},
                           {"product_id", requestedProduct_},
                           {"currency", IAPManager::currency},
                           {"detail", restaurant}};
}

void UIDynamicOffersRecommendedBoost::OnBuySuccess() {
    // The purchase entry stored the pack with its record in this frame; what follows only shows it.
    granted_ = true;
    isBoughtSuccess = true;
    Track("IAP_BUY_RESULT_SUCCESS");
    const int perEntry = SameKind() ? numberBoostWhenBuy_SingleItem : numberBoostWhenBuy_TwoItem;
    TrackingGotBoosts(perEntry);
    FlyBoostToGoalPopupAndClose(perEntry);
}

void UIDynamicOffersRecommendedBoost::OnBuyFailed(PurchaseFailureReason reason) {
    // Only the button depends on the window still being there; the failure is reported in either
    // case.
    if (IsAlive() && !IsReleased()) buyBtn->SetInteractable(true);
    Track("IAP_BUY_RESULT_FAIL",
          {{"buy_result", reason == PurchaseFailureReason::UserCancelled ? "USER_CANCEL" : "BUY_FAILED"},
           {"reason", EnumName(reason)},
           {"show_product", requestedProduct_}});
}

// Adds the grant to the running total and reports both. With two entries at 2 each, quantity is 4,
// and a total of 10 becomes 14; with one entry the second booster is reported as "none" with 0.
void UIDynamicOffersRecommendedBoost::TrackingGotBoosts(int perEntry) {
    const bool two = currentBoosts.size() == 2;
    const int quantity = two ? perEntry * 2 : perEntry;
    const int total = DynamicOffersRecommendedBoosters::TotalGotBoostCount() + quantity;
    DynamicOffersRecommendedBoosters::SetTotalGotBoostCount(total);
    GameAnalyticManager::TrackEvent("GOT_OFFER_BOOSTER",
                                    {{"quantity", quantity},
                                     {"total_quantity", total},
                                     {"boost_1_type", EnumName(currentBoosts.front())},
                                     {"boost_1_quantity", perEntry},
                                     {"boost_2_type", two ? EnumName(currentBoosts[1]) : std::string("none")},
                                     {"boost_2_quantity", two ? perEntry : 0}});
}

// Ends all three grant paths. The booster kind is read before the window closes, and the level
// retry is requested after it. Without a lose screen no retry starts, but the boosters are kept.
void UIDynamicOffersRecommendedBoost::FlyBoostToGoalPopupAndClose(int) {
    const BOOST_TYPE kind = currentBoosts.front();
    CloseWindow("AUTO_CLOSE");
    // The boosters are stored already: the slot's effect ends by showing the new count.
    if (const Ref<UIGameLose> lose = UIGameLose::Instance()) lose->RetryLevel(kind, [] {});
}

void UIDynamicOffersRecommendedBoost::CloseWindow(const char* closeType) {
    if (closing_) return;
    closing_ = true;
    // Set before the close, because OnDisable sends this value with the closing event.
    popupCloseType = closeType;
    // Calls the base version on purpose: this class's own OnClickBtnClose leads to
    // OnPressed_UserClose, which returns at once when closing_ is set, so the window would stay
    // open.
    Base::OnClickBtnClose();
}

void UIDynamicOffersRecommendedBoost::OnPressed_UserClose() {
    if (closing_) return;
    // Leaving the paid pack needs a confirmation; the other offers close straight away.
    if (buyGo->IsActiveSelf()) return ShowAreYouSure();
    CloseWindow("CLICK_CLOSE");
}

// Asks before the paid pack is given up. The labels are crossed: the box's "no" choice reads
// "Yes", so chooseNo runs when the player confirms leaving.
void UIDynamicOffersRecommendedBoost::ShowAreYouSure() {
    UIUtils::ShowMsgBox({
        .title = "UIPopup/are_you_sure",
        .message = "UIPopup/miss_offer_boost",
        .yesText = "No",
        .noText = "Yes",
        .chooseNo = Bind([this] {
            UIDynamicOffersRecommendedBoost& self = *this;
            if (!self.IsAlive() || self.IsReleased() || self.closing_) return;
            const bool secondChance = DynamicOffersRecommendedBoosters::LoopCount() >= kLoopForSecondChance &&
                                      IronSourceController::Instance()->IsRewardVideoAvailable(adPlace);
            // Copied before closing, since the list belongs to the window being closed and
            // ShowPopup needs it afterwards.
            const std::vector<BOOST_TYPE> boosts = self.currentBoosts;
            self.CloseWindow("CLICK_CLOSE");
            // Reopens the same boosters as a video offer; ShowPopup shrinks a doubled kind back to
            // one entry.
            if (secondChance) ShowPopup(boosts, false, true);
        }),
        .revertBtn = true,
    });
}

// Sets all five bubbles on every call, so opening one closes the rest. Index 0 is the free bubble,
// 1 and 2 are the slots of the video or paid panel, and -1 means all of them; a bubble opens only
// if its panel is active.
void UIDynamicOffersRecommendedBoost::SetActiveBubble(bool active, int index) {
    const bool any = index == -1;
    bubbleGo_Free->SetActive(active && freeGo->IsActiveSelf() && (any || index == 0));
    bubbleGo_1->SetActive(active && adsGo->IsActiveSelf() && (any || index == 1));
    bubbleGo_2->SetActive(active && adsGo->IsActiveSelf() && (any || index == 2));
    bubbleGo_1_Buy->SetActive(active && buyGo->IsActiveSelf() && (any || index == 1));
    // Opening all bubbles on a one-kind paid pack skips the second, which would repeat the first
    // one's text; a tap on the second slot, index 2, still opens it.
    const bool twoKinds = !(currentBoosts.size() == 2 && currentBoosts[0] == currentBoosts[1]);
    bubbleGo_2_Buy->SetActive(active && buyGo->IsActiveSelf() && (index == 2 || (any && twoKinds)));
}

void UIDynamicOffersRecommendedBoost::OnPressed_Boost_Free() {
    SetActiveBubble(!bubbleGo_Free->IsActiveSelf(), 0);
}

void UIDynamicOffersRecommendedBoost::OnPressed_Boost_BuyOrAds(int index) {
    const bool ads = adsGo->IsActiveSelf();
    const Ref<Node> bubble = index == 0 ? (ads ? bubbleGo_1 : bubbleGo_1_Buy) : (ads ? bubbleGo_2 : bubbleGo_2_Buy);
    // Entry positions 0 and 1 map to bubble numbers 1 and 2, as 0 is taken by the free bubble. A
    // second tap on the same picture closes its bubble.
    SetActiveBubble(!bubble->IsActiveSelf(), index == 0 ? 1 : 2);
}

void UIDynamicOffersRecommendedBoost::OnPressed_OpenBubble() {
    const bool anyShown = bubbleGo_Free->IsActiveSelf() || bubbleGo_1->IsActiveSelf() || bubbleGo_2->IsActiveSelf() ||
                          bubbleGo_1_Buy->IsActiveSelf();
    if (anyShown) return SetActiveBubble(false, -1);
    // Gets here with at most the second paid bubble open. If it is, the call closes it; if nothing
    // is open, the active panel's bubbles open.
    SetActiveBubble(!bubbleGo_2_Buy->IsActiveSelf(), -1);
}

void UIDynamicOffersRecommendedBoost::Track(const char* eventName, Json extra) const {
    // The view makes == compare the text; on two char pointers it would compare addresses.
    const std::string_view event = eventName;
    const bool result = event == "IAP_BUY_RESULT_SUCCESS" || event == "IAP_BUY_RESULT_FAIL";
    Json parameters = {{"show_type", "AUTO_POP"},
                       {"show_name", result ? "OFFER_BOOST" : "BOOST_OFFER"},
                       {"show_product", GetProductIDByCurrentBoosts()}};
    // Extra values are written last and replace defaults with the same key: OnBuyFailed puts the
    // requested product in show_product this way.
    for (const auto& [key, value] : extra.Members()) parameters[key] = value;
    GameAnalyticManager::TrackEventIAP(eventName, std::move(parameters));
}
