/*
 * Runs the offer window from its first fill to its close. The first show fills the labels and
 * rewards from the table and starts a one-second tick that reads the time left from
 * SpecialOfferManager. A buy click goes to IAPManager; success marks the offer bought and opens a
 * gift box, whose claim closes the window. A close without buying is counted first and may open
 * SpecialOfferMissOut, whose yes answer then closes this window. The closing_ flag keeps these
 * paths from closing it twice.
 */
#include "shop/special_offers/special_offer_controller.h"

#include "content/bundles/resource_manager.h"
#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "foundation/routines/mono_extensions.h"
#include "shop/feedback/buy_feed_back_controller.h"
#include "shop/feedback/ui_buy_feed_back.h"
#include "shop/purchases/iap_manager.h"
#include "shop/special_offers/special_offer_manager.h"
#include "shop/special_offers/special_offer_miss_out.h"
#include "shop/special_offers/table_special_offer.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/map_view/map_hud_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/reward_popup/reward_item.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(SpecialOfferController, Optional(buyFeedBack), txtTitle, txtCountDown, txtDiscount, txtPrice,
                 imgCountDown, btnBuy, rewardItem, rewardItem2);

namespace {

const TableSpecialOffer& Table() {
    return *GameConfigManager::Instance()->tableSpecialOffer;
}

Json GiftAnalytics() {
    return Json({{"change_type", "BUY_SPECIAL_OFFER"}, {"location", "MAP"}});
}

void RefreshHudButton() {
    if (const Ref<MapHudView> hud = MapHudView::Instance()) hud->UpdateSpecialOfferButton();
}

}  // namespace

void SpecialOfferController::Awake() {
    Base::Awake();
    WireQuietButton(btnBuy, this, [this] { OnClickBtnBuy(); });
    // The label is filled in Init and again on each IAP event, so it follows price data that
    // changes while the window exists.
    IAPManager::onIAPEvent.Add(this, &SpecialOfferController::UpdatePrice);
}

void SpecialOfferController::OnDestroy() {
    countdown_.Stop();
    Base::OnDestroy();
}

void SpecialOfferController::OnShow() {
    Base::OnShow();
    closing_ = false;
    Init();
}

void SpecialOfferController::Init() {
    if (isInited) return;
    const TableSpecialOffer& table = Table();
    UITopbarManager::Instance()->ShowTopBarGem();
    I18nManager::SetLabelTerm(txtTitle, table.name);
    txtDiscount->SetText("-" + std::to_string(table.discount) + "%");
    UpdatePrice();
    UpdateCountDown();
    // Only the first two rewards have cells, so further ones in the table are not drawn. A single
    // reward is moved to y 0, keeping its x, and the second cell is hidden; an empty list changes
    // neither cell.
    if (table.rewards.size() >= 2) {
        UpdateItemUi(*rewardItem, table.rewards[0]);
        UpdateItemUi(*rewardItem2, table.rewards[1]);
    } else if (table.rewards.size() == 1) {
        UpdateItemUi(*rewardItem, table.rewards[0]);
        const Vec2 at = rewardItem->node().AnchoredPosition();
        rewardItem->node().SetAnchoredPosition({at.x, 0});
        rewardItem2->SetActive(false);
    }
    isInited = true;
    if (buyFeedBack) buyFeedBack->StartAnim("special_offer");
}

void SpecialOfferController::UpdatePrice() {
    const std::string& product = Table().product_id;
    if (!product.empty()) txtPrice->SetText(IAPManager::GetIAPData(product).price);
}

// Stops the running routine first, so that calling this again leaves one tick rather than two. The
// first tick has no delay, and the rest follow a second apart.
void SpecialOfferController::UpdateCountDown() {
    countdown_.Stop();
    countdown_ = MonoExtensions::InvokeRepeatingSafe(this, [this] { Tick(); }, WaitRealSeconds(0), WaitRealSeconds(1));
}

// An offer that has ended, or that has no readable end time, gives an empty text. That hides the
// countdown image and makes an open miss-out window switch to its message without a time.
void SpecialOfferController::Tick() {
    TimeSpan left;
    DateTime end;
    bool empty = false;
    SpecialOfferManager::GetTimeLeft(left, end, empty);
    std::string text;
    if (left.TotalSeconds() > 0) text = GameUtils::GetTimeStringMapBtn(left.WholeSeconds());
    imgCountDown->SetActive(!text.empty());
    txtCountDown->SetText(text);
    if (specialOfferMissOut) specialOfferMissOut->UpdateCountDownText(text);
}

// A gem cell shows the bare number and a starter pack sprite. A heart's quantity is a length of
// time, so it is formatted as one; other types get a prefix before the number. Both of these find
// their sprite by the reward's sprite name.
void SpecialOfferController::UpdateItemUi(RewardItem& cell, const GameRewardItem& reward) {
    cell.SetActive(true);
    if (reward.type == REWARD_TYPE::GEM) {
        cell.SetDataItem(reward, REWARD_TYPE::NONE, -1, std::to_string(reward.quantity),
                         ResourceManager::LoadStarterPackSprite(reward.icon));
        return;
    }
    const std::string text = reward.type == REWARD_TYPE::HEART
                                 ? Strings::Trim(GameUtils::GetTimeString(reward.quantity))
                                 : UIUtils::GetPrefixTextItem(reward.type) + std::to_string(reward.quantity);
    cell.SetDataItem(reward, REWARD_TYPE::NONE, -1, text,
                     Sprite::Find("common/" + GameUtils::GetGameRewardItemSpriteName(reward)));
}

void SpecialOfferController::SetPopupShowType(int showType) {
    popup_show_type = static_cast<POPUP_SHOW_TYPE>(showType);
}

void SpecialOfferController::OnClickBtnBuy() {
    // bought_ bars another purchase once one has succeeded. A failed or cancelled one sets neither
    // flag, so the player can try again.
    if (bought_ || closing_) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    const TableSpecialOffer& table = Table();
    if (table.product_id.empty()) return;
    GameRewards rewards;
    rewards.config = table.rewards;
    const Vec2 from = btnBuy->node().Position();
    const Ref<IAPManager> store = IAPManager::Instance();
    store->BuyProduct(PurchasePack::Special_Offer, table.product_id, rewards,
                      Bind([this, from] { OnBuySuccess(from); }), Bind(&SpecialOfferController::TrackBuyFailure),
                      "SPECIAL_OFFER", true, table.price, {}, GiftAnalytics());
    store->analyticData = Json({{"change_type", "BUY_SPECIAL_OFFER"},
                                {"price", table.price},
                                {"product_id", table.product_id},
                                {"currency", IAPManager::currency}});
    TrackBtnBuyClick();
}

void SpecialOfferController::OnBuySuccess(Vec2 from) {
    // The entry stored the goods in this frame, and the offer is marked bought in the same one.
    bought_ = true;
    SpecialOfferManager::OnBuy();
    GameRewards rewards;
    rewards.config = Table().rewards;
    const Ref<GameRewardController> box = UIUtils::CreateGiftBoxIAP({
        .routeSetup = Qavi::Tools::RouteSetup::From(from, 0.5f),
        .gameReward = rewards,
        .onClaimCb = Bind(&SpecialOfferController::OnGiftClaimed),
        .addImmediately = false,
        .analyticDatas = GiftAnalytics(),
        .currencyChangeType = CURRENCY_CHANGE_TYPE::EARNED,
        .giftBoxType = GiftBoxType::Type1,
    });
    if (box) {
        box->SetActiveMsgText("IAP/purchase_success1", "IAP/purchase_success2");
        box->SetPlayFlyAnimation();
    }
    TrackBuySuccess();
    // With no box there is nothing to claim, so the window is closed from here instead of by the
    // claim callback.
    if (!box) OnGiftClaimed();
}

void SpecialOfferController::OnGiftClaimed() {
    if (!IsAlive() || IsReleased() || closing_) return;
    UITopbarManager::Instance()->UpdateTopBarState();
    // This offer follows its purchase with the survey alone.
    UIBuyFeedBack::OpenAfterPurchase(*this, false);
    closing_ = true;
    countdown_.Stop();
    // Closes through the base, because this class's own OnClickBtnClose would count the purchase
    // as a miss and might ask the miss-out question.
    Base::OnClickBtnClose();
    RefreshHudButton();
}

void SpecialOfferController::OnClickBtnClose() {
    if (closing_) return;
    SpecialOfferManager::IncreaseMissOutCount();
    // With an interval of 3, the first two closes raise the saved count to 1 and 2 and close at
    // once; the third makes it 3, sets it back to 0 and asks instead.
    if (SpecialOfferManager::GetMissOutCount() < Table().show_miss_out_interval) {
        CloseOffer();
    } else {
        SpecialOfferManager::ResetMissOutCount();
        const Ref<SpecialOfferMissOut> missOut =
            PopupManager::Open<SpecialOfferMissOut>(UIConstants::UISpecialOfferMissOut);
        if (missOut) {
            specialOfferMissOut = missOut;
            // Yes closes the offer; no does nothing here, so the offer stays open. The current
            // text is handed over at once rather than at the next tick.
            missOut->InitData(Bind([this] { CloseOffer(); }), [] {});
            missOut->UpdateCountDownText(txtCountDown->GetText());
        }
    }
    RefreshHudButton();
}

void SpecialOfferController::OnClickBtnOutSide() {
    OnClickBtnClose();
}

void SpecialOfferController::CloseOffer() {
    // The miss-out window runs this only after it has hidden, by which time this window may be
    // gone or already closing.
    if (closing_ || !IsAlive() || IsReleased()) return;
    closing_ = true;
    countdown_.Stop();
    // Given back before the base close runs the chain's next step, whose window pushes its own.
    UITopbarManager::Instance()->UpdateTopBarState();
    Base::OnClickBtnClose();
}

void SpecialOfferController::TrackBtnBuyClick() {
    Track("IAP_CLICK_BUY");
}

void SpecialOfferController::TrackBuySuccess() {
    Track("IAP_BUY_RESULT_SUCCESS", Json({{"buy_result", "BUY_SUCCESSED"}}));
}

void SpecialOfferController::TrackBuyFailure(PurchaseFailureReason reason) {
    const bool cancelled = reason == PurchaseFailureReason::UserCancelled;
    Track("IAP_BUY_RESULT_FAIL", Json({{"buy_result", cancelled ? "USER_CANCEL" : "BUY_FAILED"}}));
}

// Adds the fields that the offer's IAP events share to the event's own; a key already present
// under one of these names is overwritten.
void SpecialOfferController::Track(std::string_view event, Json extra) const {
    extra["show_type"] = EnumName(popup_show_type);
    extra["show_name"] = "SPECIAL_OFFER";
    extra["show_product"] = Table().product_id;
    GameAnalyticManager::TrackEvent(event, std::move(extra));
}
