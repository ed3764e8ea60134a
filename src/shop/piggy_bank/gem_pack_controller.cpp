/*
 * Drives the piggy bank window from opening to close. Setup copies the active row out of
 * GemPackManager, writes the prices and starts a one-second refresh; a buy click hands the row's
 * product and the bank's gems to IAPManager, whose success callback empties the bank and opens the
 * gift box that leads to the close. The copied row serves the purchase and the analytics, while
 * amount and countdown are read live from the manager. `closing` goes up with the first hide and
 * turns later clicks and closes away until OnShow lowers it.
 */
#include "shop/piggy_bank/gem_pack_controller.h"

#include "data/rules/game_utils.h"
#include "foundation/routines/mono_extensions.h"
#include "shop/feedback/ui_buy_feed_back.h"
#include "shop/piggy_bank/gem_pack_manager.h"
#include "shop/purchases/iap_manager.h"
#include "shop/purchases/iap_utils.h"
#include "shop/purchases/purchase_failure_reason.h"
#include "shop/purchases/purchase_unicorn_controller.h"
#include "shop/store/store_manager.h"
#include "social/mail/email_gift_code_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_show_type.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/reward_popup/game_reward_controller.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "ui/widgets/ui_progress_bar.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(GemPackProgress, txtNum);
COMPONENT_FIELDS(GemPackController, colorOutLineNormal, colorOutLineUnlock, progressBar, txtProgress, imgUnlock, btnBuy,
                 btnBuyDisable, imgDiscount, txtDiscount, txtPrice, Optional(txtPrice2), txtSalePrice,
                 Optional(txtSalePrice2), txtGemPackQty, timerBar, txtTime, txtMsg, progress0, progress1, progress2,
                 skeleton);

namespace {

constexpr char kProductCode[] = "PIGGY_BANK";
// Fill fractions past which the progress text takes the unlocked outline: the first counts below
// the unlock amount, the second from there up to full.
constexpr float kBelowUnlockFill = 0.131f;
constexpr float kAboveUnlockFill = 0.644f;

float LocalX(const Ref<GemPackProgress>& marker) {
    return marker->node().LocalPosition().x;
}

void MoveLocalX(Node& node, float x) {
    node.SetLocalPosition({x, node.LocalPosition().y});
}

}  // namespace

void GemPackController::Awake() {
    Base::Awake();
    WireQuietButton(btnBuy, this, [this] { OnClickBtnBuy(); });
}

void GemPackController::OnShow() {
    Base::OnShow();
    // A window that is shown again must take clicks again, so what OnHide set is undone here.
    closing = false;
    needCheckColor = false;
    if (const Ref<UITopbarManager> topBar = UITopbarManager::Instance()) topBar->ShowTopBarGem();
}

void GemPackController::Setup() {
    const PiggyBankData* row = GemPackManager::GetActivePiggyBankData();
    if (!row) {
        // Nothing to sell: the window goes without a word.
        OnHide();
        return;
    }
    // A copy, not the pointer: a reload of the tables can free the row, while the buy click and
    // the tracking still read it later.
    currentPiggyBankData = *row;
    const int unlock = row->unlockAmmount;
    const int max = row->maxAmmount;
    txtGemPackQty->SetText(Strings::ToString(GemPackManager::GetGemPackAmount()));

    const IAPData price = IAPManager::GetIAPData(row->productId);
    txtPrice->SetText(price.price);
    if (txtPrice2) txtPrice2->SetText(price.price);
    const std::string struck = StruckPrice(*row, price);
    txtSalePrice->SetText(struck);
    if (txtSalePrice2) txtSalePrice2->SetText(struck);
    I18nExtension::SetTextI18n(txtMsg, "piggy_bank_content", {{"GEM", unlock}});

    // Stopping first keeps a second Setup from leaving two routines ticking. The first tick waits
    // zero seconds, so the buttons and the countdown need not wait a second for their state.
    refresh.Stop();
    refresh = MonoExtensions::InvokeRepeatingSafe(this, [this] { Refresh(); }, WaitRealSeconds(0), WaitRealSeconds(1));

    if (StoreManager::NeedShowSale()) {
        I18nExtension::SetTextI18n(txtDiscount, "IAP/sales_text3", {{"VAL", row->discount}});
    } else {
        I18nExtension::SetTextI18n(txtDiscount, "IAP/sales_text2", {{"VAL", row->discount}});
        // Outside a sale the badge shows only for a positive discount; in a sale it is left as it
        // is.
        imgDiscount->SetActive(row->discount > 0);
    }
    progress0->SetText(0);
    progress1->SetText(unlock);
    progress2->SetText(max);
    const float x0 = LocalX(progress0);
    const float x2 = LocalX(progress2);
    // Puts the unlock marker in proportion between the outer two: 400 of 800 with the ends at -200
    // and 200 gives 0. It must move before ShowProgress, which reads its position to centre the
    // label.
    if (max > 0) MoveLocalX(progress1->node(), x0 + (x2 - x0) * static_cast<float>(unlock) / static_cast<float>(max));
    ShowProgress(GemPackManager::GetGemPackAmount(), unlock, max);
    Track("IAP_POPUP_SHOW");
}

std::string GemPackController::StruckPrice(const PiggyBankData& row, const IAPData& price) {
    // A product that carries the full price wins, whatever the discount says; only without one is
    // the price worked back from the sale.
    if (!row.product_id_orginal.empty()) return IAPManager::GetIAPData(row.product_id_orginal).price;
    // A discount outside 1..99 gives no full price: at 100 it would divide by nothing.
    if (row.discount < 1 || row.discount > 99) return {};
    return IAPUtils::FormatPriceBeforeDiscount(price, row.discount);
}

// Runs every second, so that an open window follows the bank: the countdown vanishes when it ends,
// and the buy button swaps with its disabled twin. The progress bar is not redrawn here; Setup
// alone draws it.
void GemPackController::Refresh() {
    const bool counting = GemPackManager::IsCountDown();
    timerBar->SetActive(counting);
    if (counting) {
        txtTime->SetText(
            GameUtils::GetTimeStringMapBtn((GemPackManager::GetGemPackTimer() - DateTime::Now()).WholeSeconds()));
    }
    const bool buyable = GemPackManager::CanBuy();
    btnBuy->SetActive(buyable);
    btnBuyDisable->SetActive(!buyable);
    txtGemPackQty->SetText(Strings::ToString(GemPackManager::GetGemPackAmount()));
}

// Draws one of three stages. With unlock 400 and max 800, an amount of 200 shows "200/400" between
// the first two markers, 600 shows "600/800" between the last two, and 800 shows the full text in
// the middle of the bar. The fill is measured against max in each stage, so 200 fills a quarter
// although the text says half.
void GemPackController::ShowProgress(int amount, int unlock, int max) {
    const float x0 = LocalX(progress0);
    const float x1 = LocalX(progress1);
    const float x2 = LocalX(progress2);
    const float fill = max > 0 ? static_cast<float>(amount) / static_cast<float>(max) : 0;
    progressBar->SetFillAmount(fill);
    Color outline = colorOutLineUnlock;
    float labelX = (x0 + x2) / 2;
    if (amount < max) {
        const bool belowUnlock = amount < unlock;
        txtProgress->SetText(Format("{}/{}", amount, belowUnlock ? unlock : max));
        // Of 800, an amount of 100 fills 0.125, under the lower threshold, and keeps the normal
        // outline; 200 fills 0.25 and is lit.
        const bool lit = belowUnlock ? fill > kBelowUnlockFill : fill > kAboveUnlockFill;
        outline = lit ? colorOutLineUnlock : colorOutLineNormal;
        labelX = belowUnlock ? (x0 + x1) / 2 : (x1 + x2) / 2;
    } else {
        I18nExtension::SetTextI18n(txtProgress, "piggy_bank_popup_full");
    }
    txtProgress->SetEdgeColor(outline);
    MoveLocalX(txtProgress->node(), labelX);
    imgUnlock->SetActive(amount < unlock);
}

void GemPackController::OnClickBtnBuy() {
    if (!currentPiggyBankData || closing) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    const PiggyBankData& row = *currentPiggyBankData;
    // The amount is fixed at the click. The same value goes into the purchase and, through the
    // callback, into the gift box, so what is granted and what is shown agree.
    const GameRewards rewards{
        .config = {{.type = REWARD_TYPE::GEM, .quantity = GemPackManager::GetGemPackAmount(), .icon = "Gem"}}};
    const Vec2 from = btnBuy->node().Position();
    const Json gift = Json({{"change_type", "BUY_PIGGY_BANK"},
                            {"location", "MAP"},
                            {"variant", row.name},
                            {"detail", row.productId},
                            {"product_id", row.productId}});
    const Ref<IAPManager> store = IAPManager::Instance();
    store->BuyProduct(PurchasePack::Piggy_Bank, row.productId, rewards,
                      Bind([this, from, rewards, gift] { OnBuySuccess(from, rewards, gift); }),
                      Bind(&GemPackController::OnBuyFailure), kProductCode, true, row.price, {}, gift, {});
    // Set after the call, because BuyProduct overwrites analyticData with its own analytics
    // argument, which is empty here.
    store->analyticData = Json({{"change_type", "BUY_PIGGY_BANK"},
                                {"price", row.price},
                                {"product_id", row.productId},
                                {"currency", IAPManager::currency}});
    Track("IAP_CLICK_BUY");
}

void GemPackController::OnBuySuccess(Vec2 from, const GameRewards& rewards, const Json& gift) {
    // The entry has stored the gems in this frame; the emptied bank goes with them, and the box only shows them.
    GemPackManager::OnBuy();
    GemPackManager::Reset();
    // For a row with a reactive interval this starts the wait before the map button returns; other
    // rows go by the restaurant that Reset stored.
    GemPackManager::SetGemPackReactiveTimeIfHasLogic();
    const Ref<GameRewardController> box = UIUtils::CreateGiftBoxIAP({
        .routeSetup = Qavi::Tools::RouteSetup::From(from, 0.5f),
        .gameReward = rewards,
        .onClaimCb = Bind([this] { CloseByPurchasing(); }),
        .addImmediately = false,
        .analyticDatas = gift,
        .currencyChangeType = CURRENCY_CHANGE_TYPE::PURCHASE,
    });
    // Without a box nobody would run the claim callback, so the close happens here.
    if (!box) CloseByPurchasing();
    isBuy = true;
    Track("IAP_BUY_RESULT_SUCCESS");
}

// Only tracks the result and leaves the window open for another try; the failure messages are
// IAPManager's.
void GemPackController::OnBuyFailure(PurchaseFailureReason reason) {
    const bool cancelled = reason == PurchaseFailureReason::UserCancelled;
    Track("IAP_BUY_RESULT_FAIL",
          Json({{"buy_result", cancelled ? "USER_CANCEL" : "BUY_FAILED"}, {"reason", EnumName(reason)}}));
}

void GemPackController::CloseByPurchasing() {
    if (closing) return;
    // At most one follow-up window opens from here: the feedback comes first, and the gift mail
    // has its turn only when no feedback is due.
    if (UIBuyFeedBack::NeedOpenBuyFeedBack()) {
        PopupManager::Instance()->OpenPopupWindows(UIConstants::UIBuyFeedBack, {}, {},
                                                   PurchaseUnicornController::CheckShowUnicornPopup([] {}));
    } else if (EmailGiftCodeManager::CanAutoPopupEmail()) {
        EmailGiftCodeManager::OpenPopupEmail();
    }
    OnHide();
    Track("IAP_POPUP_CLOSE", Json({{"close_type", "AUTO_CLOSE"}, {"is_bought", isBuy ? "1" : "0"}}));
}

void GemPackController::OnClickBtnClose() {
    if (closing) return;
    OnHide();
    Track("IAP_POPUP_CLOSE", Json({{"close_type", "CLICK_CLOSE"}, {"is_bought", isBuy ? "1" : "0"}}));
}

// Each way of closing ends here. The flag goes up first, so a claim and a click that come together
// hide the window once; the `onHideDone` of a call that comes too late is dropped, not run.
void GemPackController::OnHide(Action onHideDone) {
    if (closing) return;
    closing = true;
    needCheckColor = true;
    refresh.Stop();
    // The bar goes back before the close runs the continuation, whose next window pushes its own.
    if (const Ref<UITopbarManager> topBar = UITopbarManager::Instance()) topBar->UpdateTopBarState();
    Base::OnHide(std::move(onHideDone));
    HideAnimationSound();
}

// While the window hides, the skeleton takes on the canvas group's alpha so that it fades along.
// All four channels carry it: at 0.5 the colour is 0.5 throughout.
void GemPackController::LateUpdate() {
    if (!needCheckColor || !canvasGroup) return;
    const float alpha = canvasGroup->alpha;
    skeleton->color = Color{alpha, alpha, alpha, alpha};
}

// Adds to each event how the window was opened and what it offered, so callers pass only their own
// fields. The product stays empty as long as Setup has found no row.
void GemPackController::Track(std::string_view event, Json extra) const {
    extra["show_type"] = EnumName(popup_show_type);
    extra["show_name"] = "PIGGY_BANK";
    extra["show_product"] = currentPiggyBankData ? currentPiggyBankData->productId : "";
    GameAnalyticManager::TrackEventIAP(event, std::move(extra));
}
