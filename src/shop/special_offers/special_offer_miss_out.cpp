#include "shop/special_offers/special_offer_miss_out.h"

#include "ui/i18n/i18n_extension.h"
#include "ui/i18n/i18n_manager.h"

COMPONENT_FIELDS(SpecialOfferMissOut, txtMsg, btnYes, btnNo);

void SpecialOfferMissOut::InitBtnEvents() {
    // Wired at each show, and without a click sound: the answer closes this window, which sounds its own close.
    btnYes->onClick.RemoveAll(this);
    btnYes->onClick.Add(this, &SpecialOfferMissOut::OnClickBtnYes);
    btnNo->onClick.RemoveAll(this);
    btnNo->onClick.Add(this, &SpecialOfferMissOut::OnClickBtnNo);
}

void SpecialOfferMissOut::InitData(Action onYes, Action onNo) {
    onYesCallBack = std::move(onYes);
    onNoCallBack = std::move(onNo);
    answered_ = false;
}

void SpecialOfferMissOut::UpdateCountDownText(const std::string& timeText) {
    if (timeText.empty()) return I18nManager::SetLabelTerm(txtMsg, "IAP/special_offer_missout_msg");
    I18nExtension::SetTextI18n(txtMsg, "IAP/special_offer_missout_msg_2", {{"TIME", timeText}});
}

void SpecialOfferMissOut::OnClickBtnYes() {
    if (answered_) return;
    answered_ = true;
    // The offer window closes once this one has hidden.
    onHideCallBack = std::exchange(onYesCallBack, {});
    Base::OnClickBtnClose();
}

void SpecialOfferMissOut::OnClickBtnNo() {
    if (answered_) return;
    answered_ = true;
    if (onNoCallBack) onNoCallBack();
    Base::OnClickBtnClose();
}
