/*
 * Shows a message record in a dialog and runs the record's action for the button pressed. Opening
 * the box leads to SetData, which keeps a copy of the record, fills the texts and buttons and
 * wires the clicks afresh. Yes, no and close run their action first, and go on to close the box
 * only if that action has not put another message into it.
 */
#include "ui/message_box/msg_box_base.h"

#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(MsgBoxBase, btnYes, btnNo, txtMessage, Optional(header), txtYes, txtNo, txtTitle, sprRed, sprYellow,
                 sprGreen, sprBlue, colorBlue);

namespace {

constexpr int kTopLayerOrder = 200;

}  // namespace

void MsgBoxBase::OnShow() {
    Base::OnShow();
    OnShowMsgBox();
}

void MsgBoxBase::OnShowMsgBox() {
    SetData(Args<MessageBoxData>());
}

void MsgBoxBase::SetData(const MessageBoxData& data) {
    msgBoxData = data;
    // Counts the records shown, so that a click handler can tell whether its own action called
    // SetData again.
    ++messagesShown_;

    ShowTitle();
    I18nExtension::SetTextI18n(txtMessage, data.message, data.msgI18n_params, true);
    ShowAnswer(*btnYes, *txtYes, data.yesText, data.colorBtnLeft);
    ShowAnswer(*btnNo, *txtNo, data.noText, data.colorBtnRight);
    WireButtons();

    if (btnClose) btnClose->SetActive(!data.hideCloseBtn);
    // An alpha of 0 is applied like any other value; only -1 leaves the backdrop's image alone.
    if (btnOutSide && data.alphaBG != -1) btnOutSide->GetComponent<Image>()->SetAlpha(data.alphaBG);
    if (data.revertBtn) btnYes->node().SetAsLastSibling();
    if (data.uiTopLayer) uiCanvas->SetSorting("UITop", kTopLayerOrder);
}

void MsgBoxBase::ShowTitle() {
    const bool hasTitle = !msgBoxData.title.empty();
    txtTitle->SetActive(hasTitle);
    if (header) header->SetActive(hasTitle);
    if (hasTitle) I18nExtension::SetTextI18n(txtTitle, msgBoxData.title, msgBoxData.titleI18n_params, true);
}

void MsgBoxBase::ShowAnswer(Button& button, Text& caption, const std::string& term, ColorType color) {
    // An empty caption hides the whole button, which is how a notice with a single answer is made.
    button.SetActive(!term.empty());
    I18nExtension::SetTextI18n(caption, term);

    const auto paint = [&](const Sprite& picture) { button.GetComponent<Image>()->sprite = picture; };
    switch (color) {
        case ColorType::None:
            return;
        case ColorType::Red:
            return paint(sprRed);
        case ColorType::Yellow:
            return paint(sprYellow);
        case ColorType::Green:
            return paint(sprGreen);
        case ColorType::Blue:
            // Only the blue picture takes an edge of its own for the caption.
            paint(sprBlue);
            return UIUtils::SetTextShadows(caption, colorBlue);
    }
}

// An open box can be shown again with another record, which then replaces all that the earlier one wired.
void MsgBoxBase::WireButtons() {
    // Removal comes first, or a second record could leave two handlers on a button and one press
    // would answer twice.
    RemoveBtnListeners();
    btnYes->onClick.RemoveAll(this);
    btnNo->onClick.RemoveAll(this);

    btnYes->onClick.Add(this, &MsgBoxBase::OnClickYes);
    btnNo->onClick.Add(this, &MsgBoxBase::OnClickNo);
    if (btnClose) btnClose->onClick.Add(this, &MsgBoxBase::OnClickClose);
    if (btnOutSide && !msgBoxData.hideOutSideBtn) btnOutSide->onClick.Add(this, &MsgBoxBase::OnClickBtnOutSide);
}

void MsgBoxBase::OnClickYes() {
    if (!StillShowsAfter(msgBoxData.chooseYes)) return;
    // This matters together with `dontClosePopup`: the box stays open, and a second press finds no
    // handler. It comes after the check above, because a new record has by then wired a yes of its
    // own.
    if (msgBoxData.lockButtonAfterClick) btnYes->onClick.Clear();
    CloseAfterAnswer();
}

void MsgBoxBase::OnClickNo() {
    if (StillShowsAfter(msgBoxData.chooseNo)) CloseAfterAnswer();
}

void MsgBoxBase::OnClickClose() {
    if (StillShowsAfter(msgBoxData.chooseClose)) OnClickBtnClose();
}

// A choice may put a new message into this very box, and closing it then would take that away unread.
bool MsgBoxBase::StillShowsAfter(const Action& choice) {
    // With the count at 1, a choice that shows nothing here leaves it at 1 and the box may close;
    // one that calls SetData makes it 2, and the box stays.
    const int answered = messagesShown_;
    choice();
    return messagesShown_ == answered;
}

void MsgBoxBase::CloseAfterAnswer() {
    // An answer that leaves the box open is also silent here, since the sound comes after this
    // return.
    if (msgBoxData.dontClosePopup) return;
    AudioManager::Instance()->PlaySoundBtn();
    OnClickBtnClose();
}

void MsgBoxBase::OnClickBtnOutSide() {
    Base::OnClickBtnOutSide();
    msgBoxData.chooseOutside();
}

void MsgBoxBase::OnDestroy() {
    Base::OnDestroy();
    msgBoxData.onDestroy();
}
