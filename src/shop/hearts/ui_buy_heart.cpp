/*
 * Runs the heart window: a countdown to the next heart, a refill for gems and, when HeartPurchases
 * allows it, an offer for money. InitData sets the prices and decides whether the offer is shown;
 * UpdateUi then redraws on each heart change and restarts the one-second Tick. A paid purchase
 * goes through IAPManager to OnBuySuccess, which records it, creates the gift box and closes the
 * window. Claiming the box can lead on to the survey or the e-mail offer. enableTracking is set
 * with the offer, and without it TrackEvent sends nothing.
 */
#include "shop/hearts/ui_buy_heart.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_store.h"
#include "data/currency/data_currency.h"
#include "data/hearts/heart_controller.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/time/date_time_utils.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "shop/feedback/ui_buy_feed_back.h"
#include "shop/hearts/heart_purchases.h"
#include "shop/purchases/iap_manager.h"
#include "shop/purchases/purchase_unicorn_controller.h"
#include "shop/store/table_store_common.h"
#include "social/mail/email_gift_code_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

constexpr float kTabletScale = 0.87f;

const TableStoreCommon& Shop() {
    return *GameConfigManager::Instance()->tableStoreCommon;
}

const HeartCfg& Hearts() {
    return GameConfigManager::Instance()->tableStore->heartCfg;
}

Json GiftAnalyticData() {
    return {{"location", "MAP"}, {"detail", Shop().buyHeartPack}, {"product_id", Shop().buyHeartPack}};
}

void ResumeAutoPopups() {
    UIPopWindows::ResumeMapChain();
}

void OnFollowUpsHidden() {
    AchievementManager::SortListAchievement();
    ResumeAutoPopups();
}

// Opens at most one window, the survey before the e-mail offer, and gives it OnFollowUpsHidden to
// run afterwards.
void ShowPurchaseFollowUps() {
    if (UIBuyFeedBack::NeedOpenBuyFeedBack()) {
        PopupManager::Open(UIConstants::UIBuyFeedBack, {},
                           PurchaseUnicornController::CheckShowUnicornPopup(&OnFollowUpsHidden));
    } else if (EmailGiftCodeManager::CanAutoPopupEmail()) {
        EmailGiftCodeManager::OpenPopupEmail(&OnFollowUpsHidden);
    }
}

}  // namespace

COMPONENT_FIELDS(UIBuyHeart, txtPrice, txtTitle, txtNumHeart, txtTimer, txtFull, txtPriceIap, txtTimeInfiniti,
                 txtDailyLimit, btnBuy, btnGetMore, btnBuyIAP, btnOk, countDownObject, fullObject, objMain, objItemIAP,
                 imgIconHeart, lstPriteHeart);

void UIBuyHeart::Awake() {
    Base::Awake();
    EventManager::onHeartChange.Add(this, &UIBuyHeart::UpdateUi);
    IAPManager::onIAPEvent.Add(this, &UIBuyHeart::UpdatePriceIAP);
    btnBuy->onClick.Add(this, &UIBuyHeart::OnClickButtonBuy);
    btnGetMore->onClick.Add(this, &UIBuyHeart::OnClickGetMore);
    btnBuyIAP->onClick.Add(this, &UIBuyHeart::OnClickBuyIAP);
    btnOk->onClick.Add(this, &UIBuyHeart::OnClickBtnClose);
}

void UIBuyHeart::OnShow() {
    Base::OnShow();
    UITopbarManager::Instance()->ShowTopBarCustom(/*showGem=*/true, /*showCoin=*/false, /*showHeart=*/true,
                                                  /*allBoost=*/false, /*blockClick=*/true, /*addGem=*/false);
}

void UIBuyHeart::InitData() {
    ShowPrice();
    // With a daily limit of 3 and one purchase today, the text gets 2.
    I18nExtension::SetTextI18n(txtDailyLimit, "UIBuyHeart/daily_limit",
                               {{"DAILY_LIMIT", Shop().dailyLimitBuyHeart - HeartPurchases::CountToday()}});
    if (!CheckShowIAPBuyHeart()) {
        // Without the offer objMain stands alone, so it moves to its parent's origin.
        objMain->SetLocalPosition({});
        objItemIAP->SetActive(false);
    } else if (GameUtils::IsScreenIpad()) {
        root->SetLocalScale(kTabletScale);
    }
    UpdatePriceIAP();
    rewardsIAP.config = {{.type = REWARD_TYPE::HEART, .quantity = Shop().timeInfinitiBuyHeart}};
    txtTimeInfiniti->SetText(GameUtils::GetTimeString(Shop().timeInfinitiBuyHeart));
    UpdateUi();
    TrackEvent("IAP_POPUP_SHOW");
}

// More than a check: a positive answer also turns tracking on, so it must run before InitData
// sends IAP_POPUP_SHOW.
bool UIBuyHeart::CheckShowIAPBuyHeart() {
    if (!HeartPurchases::CanOffer()) return false;
    enableTracking = true;
    return true;
}

// Runs again on store events, as the price may not be there yet; until it is, the text stays as it
// was.
void UIBuyHeart::UpdatePriceIAP() {
    const std::string price = IAPManager::GetIAPData(Shop().buyHeartPack).price;
    if (!price.empty()) txtPriceIap->SetText(price);
}

void UIBuyHeart::UpdateUi() {
    // Hidden first, since the Tick that UpdateTimer runs at the end shows it again when the hearts
    // are full.
    btnOk->SetActive(false);
    const bool hasHearts = HeartController::GetCurrentHeart() >= 1;
    I18nExtension::SetTextI18n(txtTitle, hasHearts ? "UIBuyHeart/title_buyheart2" : "UIBuyHeart/title_buyheart1");
    ShowHearts();
    UpdateTimer();
}

void UIBuyHeart::ShowHearts() {
    const int hearts = HeartController::GetCurrentHeart();
    txtNumHeart->SetText(std::to_string(hearts));
    // The list needs MaxHeart + 1 sprites, or at() throws: with a maximum of 5, six of them, for 0
    // to 5.
    imgIconHeart->sprite = lstPriteHeart.at(Clamp(hearts, 0, HeartController::MaxHeart));
}

void UIBuyHeart::ShowPrice() {
    // Only the missing hearts are charged: with a maximum of 5, 3 held and 10 gems each, the price
    // is 20.
    priceHeart = Shop().priceGemHeart * (HeartController::MaxHeart - HeartController::GetCurrentHeart());
    txtPrice->SetText(std::to_string(priceHeart));
}

void UIBuyHeart::UpdateTimer() {
    countDownCoroutine.Stop();
    if (!IsActiveInTree()) return;
    // The handle is stored before the direct Tick, which fills the texts without a second's wait
    // and, with full hearts, has to stop this very routine.
    countDownCoroutine =
        MonoExtensions::InvokeRepeatingSafe(this, [this] { Tick(); }, WaitRealSeconds(1), WaitRealSeconds(1));
    Tick();
}

void UIBuyHeart::Tick() {
    const bool full = HeartController::CheckMaxHeart();
    fullObject->SetActive(full);
    countDownObject->SetActive(!full);
    if (!full) {
        ShowCountdown();
        ShowPrice();
        return;
    }
    countDownCoroutine.Stop();
    ShowHearts();
    btnGetMore->SetActive(false);
    btnBuy->SetActive(false);
    btnOk->SetActive(true);
}

void UIBuyHeart::ShowCountdown() {
    DateTime start;
    // The start is read from the save once and kept until the heart is due. With a durationRestore
    // of 1800 and 600 seconds gone, 1200 is shown. A start that cannot be parsed leaves the text
    // unchanged.
    if (!recoverTime && DateTimeUtils::TryParseExactFormat(HeartController::GetTimeHeart(), start)) recoverTime = start;
    if (!recoverTime) return;
    const int remaining = Hearts().durationRestore - (DateTime::Now() - *recoverTime).WholeSeconds();
    if (remaining < 1) {
        // The heart that is due moves the stored start.
        recoverTime.reset();
    } else {
        HeartController::OnCountTimeHeart(txtTimer, remaining);
    }
}

void UIBuyHeart::OnClickButtonBuy() {
    DataCurrency& currency = *DataManager::GetDataCurrency();
    // Adding the hearts changes the price shown.
    const int price = priceHeart;
    // With a price of 50 and 30 gems, the shop opens for the missing 20 and no heart is added.
    if (currency.Gems() < price) {
        UIUtils::OpenSmallIAP(price - currency.Gems());
        return;
    }
    HeartController::AddHeart(Hearts().heartBuyGem);
    currency.CostGem(price, {{"change_type", "BUY_HEART"}, {"location", "MAP"}});
}

void UIBuyHeart::OnClickGetMore() {
    PopupManager::Open(UIConstants::UIFreeHeart);
}

void UIBuyHeart::OnClickBuyIAP() {
    AudioManager::Instance()->PlaySoundBtn();
    if (!GameUtils::HasInternet()) {
        UIUtils::NoInternetNotice();
        return;
    }
    const TableStoreCommon& shop = Shop();
    const Ref<IAPManager> store = IAPManager::Instance();
    store->BuyProduct(PurchasePack::Heart_Refill, shop.buyHeartPack, rewardsIAP, Bind(&UIBuyHeart::OnBuySuccess),
                      Bind(&UIBuyHeart::OnBuyFailed), "", true, shop.buyheart_price, {}, GiftAnalyticData());
    store->analyticData = {
        {"price", shop.buyheart_price}, {"product_id", shop.buyHeartPack}, {"currency", IAPManager::currency}};
    TrackEvent("IAP_CLICK_BUY");
}

void UIBuyHeart::OnBuySuccess() {
    isBuy = true;
    // Recorded on the store's success only, so a cancelled or failed purchase does not use up the
    // daily limit.
    HeartPurchases::Record();
    TrackEvent("IAP_BUY_RESULT_SUCCESS");
    // The window's top-bar state comes off the stack before the box's goes on, or it would take the box's instead.
    // The map's chain goes on only once the box is there.
    const bool isOpen = IsAlive() && !IsReleased();
    // The answer can come after the window has closed. The gift box is still created then, but the
    // window's own steps are skipped.
    if (isOpen) UITopbarManager::Instance()->UpdateTopBarState();
    UIUtils::CreateGiftBox({
        .routeSetup = Qavi::Tools::RouteSetup::From({}, 0.5f),
        .gameReward = rewardsIAP,
        .onClaimCb = &ShowPurchaseFollowUps,
        // The purchase granted them in the frame that it was paid; the box shows them.
        .addImmediately = false,
        .analyticDatas = GiftAnalyticData(),
    });
    // Not OnClickBtnCloseAction: the top-bar state is already off the stack, and that method would
    // take off another.
    if (isOpen) CloseAndTrack("AUTO_CLOSE");
}

void UIBuyHeart::OnBuyFailed(PurchaseFailureReason reason) {
    const bool cancelled = reason == PurchaseFailureReason::UserCancelled;
    TrackEvent("IAP_BUY_RESULT_FAIL",
               {{"buy_result", cancelled ? "USER_CANCEL" : "BUY_FAILED"}, {"reason", EnumName(reason)}});
}

void UIBuyHeart::OnClickBtnClose() {
    OnClickBtnCloseAction("CLICK_CLOSE");
}

void UIBuyHeart::OnClickBtnOutSide() {
    // Without the money offer a press outside is ignored.
    if (enableTracking) OnClickBtnCloseAction("CLICK_OUTSIDE");
}

void UIBuyHeart::OnClickBtnCloseAction(const char* closeType) {
    UITopbarManager::Instance()->UpdateTopBarState();
    CloseAndTrack(closeType);
}

void UIBuyHeart::CloseAndTrack(const char* closeType) {
    AchievementManager::SortListAchievement();
    // Set before the base closes the window, so that the callback is in place when it hides.
    if (MapIsThere()) onHideCallBack = &ResumeAutoPopups;
    Base::OnClickBtnClose();
    TrackEvent("IAP_POPUP_CLOSE", {{"close_type", closeType}, {"is_bought", isBuy ? "1" : "0"}});
}

// The parameters come by value, so adding the common fields does not touch the caller's.
// popup_show_type is read at each event, which is why the opener sets it before InitData.
void UIBuyHeart::TrackEvent(const char* eventName, Json parameters) const {
    if (!enableTracking) return;
    parameters["show_type"] = EnumName(popup_show_type);
    parameters["show_name"] = "BUY_HEART";
    parameters["show_product"] = Shop().buyHeartPack;
    GameAnalyticManager::TrackEventIAP(eventName, std::move(parameters));
}

Routine UIBuyHeart::CloseAds() {
    co_await WaitSeconds(0.5f);
    GameAnalyticManager::CountAds();
    HeartController::AddHeart(Hearts().heartVideo);
    DataManagerEvent::RaiseCurrencyEvents(DATA_CURRENCY::GEMS, 0);
    PopupManager::Open(UIConstants::UIRewardHeart, {}, &ResumeAutoPopups);
    DailyQuestManager::TrackWatchAd();
    // The reward window carries ResumeAutoPopups from here on. Left in place, this window's own
    // callback could resume the map's pop-ups while that one is still open.
    onHideCallBack = {};
    UITopbarManager::Instance()->UpdateTopBarState();
    // The base is called directly, so no IAP_POPUP_CLOSE event is sent on this path.
    Base::OnClickBtnClose();
}
