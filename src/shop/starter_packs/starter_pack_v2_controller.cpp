/*
 * Runs the kitchen pack's window from its opening to what follows a purchase. Init copies the row,
 * draws it and starts a countdown that ticks each second. A press on buy hands the goods to the
 * IAPManager, whose success callback closes the window, creates a gift box and books the pack. The
 * box's claim leads to the upgrade screen, in restaurant 1 by way of the flying cards, and the
 * hide callback is held until the end of that chain. Once the window is closing, further presses
 * on buy or close do nothing.
 */
#include "shop/starter_packs/starter_pack_v2_controller.h"

#include "data/rules/count_down_time_util.h"
#include "data/rules/game_utils.h"
#include "foundation/routines/mono_extensions.h"
#include "level/play/gameplay_manager.h"
#include "shop/feedback/buy_feed_back_controller.h"
#include "shop/feedback/ui_buy_feed_back.h"
#include "shop/purchases/iap_manager.h"
#include "shop/purchases/purchase_unicorn_controller.h"
#include "shop/starter_packs/starter_pack_v2_manager.h"
#include "social/mail/email_gift_code_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/reward_popup/reward_item.h"
#include "ui/top_bar/ui_topbar_manager.h"

COMPONENT_FIELDS(StarterPackV2Controller, Optional(buyFeedBack), btnBuy, txtPrice, txtTimeRemain, rewardItem);

namespace {

Json GiftAnalytics() {
    return Json({{"change_type", "BUY_STARTERPACK_V2"}, {"location", "MAP"}});
}

}  // namespace

void StarterPackV2Controller::Awake() {
    Base::Awake();
    // Store events can bring a new price while the window is open. One that comes before Init
    // finds no product id and changes nothing.
    IAPManager::onIAPEvent.Add(this, &StarterPackV2Controller::UpdatePrice);
    // The buy plays its own sound.
    btnBuy->onClick.Add(this, &StarterPackV2Controller::OnClickBtnBuy);
}

void StarterPackV2Controller::OnDestroy() {
    countTime_.Stop();
    Base::OnDestroy();
}

void StarterPackV2Controller::Init(const StarterPackV2Data& row, POPUP_SHOW_TYPE showType) {
    // The row is copied, so the purchase callbacks work on the window's own data.
    data = row;
    popup_show_type = showType;
    // Both flags start afresh, so a window that is initialised again can sell and close again.
    buyPack = false;
    closing_ = false;
    UpdateUi();
    UITopbarManager::Instance()->ShowTopBarGem();
    SetTextTimeRemain();
    if (buyFeedBack) buyFeedBack->StartAnim("st_v2");
    Track("IAP_POPUP_SHOW");
}

void StarterPackV2Controller::UpdateUi() {
    if (data.rewards.empty()) {
        rewardItem->SetActive(false);
    } else {
        rewardItem->SetActive(true);
        // Only the first reward is drawn, although a purchase grants the whole list. Hearts are a
        // length of time, so their quantity is shown as one; other goods show a prefix and a
        // number.
        const GameRewardItem& item = data.rewards.front();
        const std::string text = item.type == REWARD_TYPE::HEART
                                     ? Strings::Trim(GameUtils::GetTimeString(item.quantity))
                                     : UIUtils::GetPrefixTextItem(item.type) + std::to_string(item.quantity);
        rewardItem->SetDataItem(item, REWARD_TYPE::NONE, -1, text,
                                Sprite::Find("common/" + GameUtils::GetGameRewardItemSpriteName(item)));
    }
    UpdatePrice();
}

void StarterPackV2Controller::UpdatePrice() {
    if (data.product_id.empty()) return;
    txtPrice->SetText(IAPManager::GetIAPData(data.product_id).price);
}

void StarterPackV2Controller::SetTextTimeRemain() {
    // Stopping the old routine first keeps a second Init from leaving two countdowns running. The
    // first wait is zero, so the text is filled without a second's delay.
    countTime_.Stop();
    countTime_ =
        MonoExtensions::InvokeRepeatingSafe(this, [this] { OnCountTime(); }, WaitRealSeconds(0), WaitRealSeconds(1));
}

void StarterPackV2Controller::OnCountTime() {
    const int left = StarterPackV2Manager::GetTimeCountDown();
    // An end that cannot be read gives -1, so it shows as finished just like a countdown that has
    // run out.
    if (left > 0) return txtTimeRemain->SetText(Qavi::Tools::CountDownTimeUtil::GetTimeEvent2(left));
    I18nManager::SetLabelTerm(txtTimeRemain, "Finished");
    countTime_.Stop();
}

void StarterPackV2Controller::OnClickBtnBuy() {
    AudioManager::Instance()->PlaySoundBtn();
    if (buyPack || closing_ || data.product_id.empty()) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    GameRewards rewards;
    rewards.config = data.rewards;
    // Taken at the press and captured by value, because the success callback runs later and the
    // gift box starts from this point.
    const Vec2 from = btnBuy->node().Position();
    // A purchase paid after a restart books as this pack, with the kitchens it upgrades.
    Json upgrade = Json::MakeArray();
    for (const int restaurant : data.upgrade_rest) upgrade.Append(restaurant);
    const Json additional = Json({{"book_as", StarterPackV2Manager::BOOK_AS}, {"upgrade_rest", upgrade}});
    const Ref<IAPManager> store = IAPManager::Instance();
    store->BuyProduct(PurchasePack::Special_Offer_V2, data.product_id, rewards,
                      Bind([this, from] { OnBuySuccess(from); }), Bind(&StarterPackV2Controller::TrackBuyFailure),
                      "STARTERPACK_V2", true, data.price, {}, GiftAnalytics(), additional);
    store->analyticData = Json({{"change_type", "BUY_STARTERPACK_V2"},
                                {"price", data.price},
                                {"product_id", data.product_id},
                                {"currency", IAPManager::currency}});
    TrackBtnBuyClick();
}

// Moving the hide callback into `m_HideCallBack` leaves the closing window nothing to run;
// OpenUpgradeScreen passes it on once the upgrade screen is done.
void StarterPackV2Controller::OnBuySuccess(Vec2 from) {
    // The entry stored the goods in this frame; the pack is marked bought and its kitchens upgraded in the same one.
    m_HideCallBack = std::exchange(onHideCallBack, {});
    closing_ = true;
    UITopbarManager::Instance()->UpdateTopBarState();
    // Calls the base directly rather than Close, so `onCloseDontBuy` does not run after a
    // purchase.
    Base::OnClickBtnClose();
    GameRewards rewards;
    rewards.config = data.rewards;
    const Ref<GameRewardController> box = UIUtils::CreateGiftBoxIAP({
        .routeSetup = Qavi::Tools::RouteSetup::From(from, 0.5f),
        .gameReward = rewards,
        .onClaimCb = Bind(&StarterPackV2Controller::PlayFlyAnim),
        .addImmediately = false,
        .analyticDatas = GiftAnalytics(),
        .currencyChangeType = CURRENCY_CHANGE_TYPE::PURCHASE,
        .giftBoxType = GiftBoxType::Type1,
    });
    // Booked whether or not a box was created, so the mark and the upgrades do not depend on the
    // player claiming anything.
    StarterPackV2Manager::BookPurchase(data.upgrade_rest);
    if (box) {
        box->SetActiveMsgText("IAP/purchase_success1", "IAP/purchase_success2");
        box->SetPlayFlyAnimation();
    }
    TrackBuySuccess();
    buyPack = true;
    // Without a box no claim will come, so the chain goes on from here; otherwise the held
    // callback would never run.
    if (!box) PlayFlyAnim();
}

void StarterPackV2Controller::PlayFlyAnim() {
    // The cards fly in restaurant 1 only. Every path ends in OpenUpgradeScreen: directly, when the
    // collect window hides, or at once when that window does not open.
    if (Gameplay::GameplayManager::CurrentRestaurant != 1) return OpenUpgradeScreen();
    if (!PopupManager::Open(UIConstants::UIStarterPackV2Collect, {},
                            Bind(&StarterPackV2Controller::OpenUpgradeScreen))) {
        OpenUpgradeScreen();
    }
}

void StarterPackV2Controller::OpenUpgradeScreen() {
    // Taken out of the member, so a second call would find it empty and could not run the same
    // continuation twice.
    Action held = std::exchange(m_HideCallBack, {});
    Action followUp;
    // The feedback question is decided now and comes before the e-mail gift. Whether the e-mail
    // can pop is asked only when the follow-up runs, after the upgrade screen.
    if (UIBuyFeedBack::NeedOpenBuyFeedBack()) {
        followUp = [held] {
            PopupManager::Open(UIConstants::UIBuyFeedBack, {}, PurchaseUnicornController::CheckShowUnicornPopup(held));
        };
    } else {
        followUp = [held] {
            if (EmailGiftCodeManager::CanAutoPopupEmail()) return EmailGiftCodeManager::OpenPopupEmail(held);
            if (held) held();
        };
    }
    bool opened = false;
    try {
        // For a list of 2 and 5 this opens restaurant 2, and for an empty list restaurant 1. The
        // follow-up goes to the screen, and `opened` tells whether the screen came up at all.
        UIUtils::OpenUpgrade(StarterPackV2Manager::FirstUpgradeRest(data.upgrade_rest), followUp, UpgradeTab::Invalid,
                             /*playFullEffect=*/true, [&opened](Ref<UIPopWindows>) { opened = true; });
    } catch (const std::exception& error) {
        Log::Error(Format("The upgrade screen after the kitchen pack did not open: {0}", error.what()));
    }
    // A screen that cannot open must not hold up what follows the purchase.
    if (!opened) followUp();
}

void StarterPackV2Controller::OnClickBtnClose() {
    Close(false);
}

void StarterPackV2Controller::OnClickBtnOutSide() {
    Close(true);
}

void StarterPackV2Controller::Close(bool outside) {
    // After a purchase `closing_` is already set, so this path belongs to windows closed without
    // one.
    if (closing_) return;
    closing_ = true;
    countTime_.Stop();
    UITopbarManager::Instance()->UpdateTopBarState();
    // The first pop may have started the countdown that CanShowButton needs, so the map's button
    // is refreshed on closing. The map may be absent.
    if (const Ref<MapHudView> hud = MapHudView::Instance()) hud->UpdateBtnStarterPackV2();
    if (outside) {
        Base::OnClickBtnOutSide();
    } else {
        Base::OnClickBtnClose();
    }
    // Runs last, after the window has been told to close. It is emptied before the call, so it
    // runs once and may set a new callback itself.
    if (!buyPack && onCloseDontBuy) std::exchange(onCloseDontBuy, {})();
}

void StarterPackV2Controller::TrackBtnBuyClick() {
    Track("IAP_CLICK_BUY");
}

void StarterPackV2Controller::TrackBuySuccess() {
    Track("IAP_BUY_RESULT_SUCCESS", Json({{"buy_result", "BUY_SUCCESSED"}}));
}

void StarterPackV2Controller::TrackBuyFailure(PurchaseFailureReason reason) {
    // Every reason but a cancellation is sent as BUY_FAILED, and the exact reason is not recorded.
    const bool cancelled = reason == PurchaseFailureReason::UserCancelled;
    Track("IAP_BUY_RESULT_FAIL", Json({{"buy_result", cancelled ? "USER_CANCEL" : "BUY_FAILED"}}));
}

void StarterPackV2Controller::Track(std::string_view event, Json extra) const {
    // The shared fields are written after the event's own and replace any of the same name.
    extra["show_type"] = EnumName(popup_show_type);
    extra["show_name"] = "STARTERPACK_V2";
    extra["show_product"] = data.product_id;
    GameAnalyticManager::TrackEvent(event, std::move(extra));
}
