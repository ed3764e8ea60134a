/*
 * Runs a short survey after a purchase and reports the chosen reason as one analytics event.
 * OpenAfterPurchase takes the purchase window's continuation and hands it to the survey or to the
 * e-mail offer. OnShow resets the state for each showing. From there answered_ and closing_ decide
 * which press may still act, so that one showing sends at most one answer and closes once.
 */
#include "shop/feedback/ui_buy_feed_back.h"

#include "data/config/game_config_manager.h"
#include "engine/ui/drop_down.h"
#include "shop/feedback/table_fake_iap.h"
#include "shop/purchases/purchase_unicorn_controller.h"
#include "social/mail/email_gift_code_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"

namespace {

constexpr float kCloseDelay = 0.5f;

// The pointer is borrowed: the local Ref ends with the call, so the table lives only as long as
// the manager keeps it. Callers must handle null.
const TableFakeIAP* Table() {
    const Ref<GameConfigManager> config = GameConfigManager::Instance();
    return config && config->tableFakeIAP ? config->tableFakeIAP.get() : nullptr;
}

}  // namespace

COMPONENT_FIELDS(UIBuyFeedBack, inputField, btnOk, feedBackDropDown);

bool UIBuyFeedBack::NeedOpenBuyFeedBack() {
    const TableFakeIAP* table = Table();
    return table && table->enableFeedBackPopup == 1;
}

bool UIBuyFeedBack::OpenAfterPurchase(UIPopWindows& purchaseWindow, bool offerEmail) {
    if (NeedOpenBuyFeedBack()) {
        // Emptying the callback keeps the purchase window's own close from running the
        // continuation a second time.
        const Action next = std::exchange(purchaseWindow.onHideCallBack, {});
        PopupManager::Open(UIConstants::UIBuyFeedBack, {}, PurchaseUnicornController::CheckShowUnicornPopup(next));
        return true;
    }
    if (offerEmail && EmailGiftCodeManager::CanAutoPopupEmail()) {
        EmailGiftCodeManager::OpenPopupEmail(std::exchange(purchaseWindow.onHideCallBack, {}));
        return true;
    }
    return false;
}

void UIBuyFeedBack::InitBtnEvents() {
    btnOk->onClick.Add(this, &UIBuyFeedBack::OnClickBtnOk);
    feedBackDropDown->onValueChanged.Add(this, &UIBuyFeedBack::OnDropDownValueChanged);
    // What the player types is never read: the survey sends no free text.
    inputField->onEndEdit.Add(this, [](const std::string&) {});
}

void UIBuyFeedBack::OnShow() {
    Base::OnShow();
    answered_ = false;
    closing_ = false;
    currentSelectIdx = 0;
    // Setting the value silently matters with a single reason: index 0 would then be the last one,
    // and OnDropDownValueChanged would open the text field.
    feedBackDropDown->SetValueWithoutNotify(0);
    feedBackDropDown->SetActive(true);
    inputField->SetActive(false);
    inputField->SetTextWithoutNotify(I18nExtension::GetTextI18n("buy_feedback_default_text"));
}

void UIBuyFeedBack::OnDropDownValueChanged(int index) {
    // With four reasons, index 3 gives 3 + 1 == 4 and swaps the drop-down for the text field,
    // while index 2 only stores the choice.
    currentSelectIdx = index;
    const TableFakeIAP* table = Table();
    if (!table || index + 1 != static_cast<int>(table->feedBackComboBox.size())) return;
    inputField->SetActive(true);
    feedBackDropDown->SetActive(false);
    inputField->Focus();
}

void UIBuyFeedBack::OnClickBtnOk() {
    // One answer per survey: a second press would send again and close twice.
    if (std::exchange(answered_, true) || closing_) return;
    if (btnClose) btnClose->SetInteractable(false);
    if (btnOutSide) btnOutSide->SetInteractable(false);
    TipText::Create(btnOk->node(), TipDirection::Up, "thank_for_feedback",
                    {.onEnd = Bind([this] {
                         if (btnClose) btnClose->SetInteractable(true);
                         if (btnOutSide) btnOutSide->SetInteractable(true);
                         UIUtils::DelayCall(kCloseDelay, Bind([this] {
                                                // The base is called directly because this class's
                                                // own OnClickBtnClose refuses once answered_ is set.
                                                if (!std::exchange(closing_, true)) Base::OnClickBtnClose();
                                            }))
                             .SetTarget(this);
                     }),
                     .marginPosY = 70,
                     .disableBestFit = true,
                     .timeFly = 1});
    GameAnalyticManager::TrackEvent("BUY_FEEDBACK", Json{{"idx", std::to_string(currentSelectIdx)}, {"msg", ""}});
}

void UIBuyFeedBack::OnClickBtnClose() {
    if (answered_ || std::exchange(closing_, true)) return;
    Base::OnClickBtnClose();
}

void UIBuyFeedBack::OnClickBtnOutSide() {
    if (answered_ || std::exchange(closing_, true)) return;
    Base::OnClickBtnOutSide();
}
