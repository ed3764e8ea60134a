/*
 * Runs four mail address windows: the gift offer, the change of address, the confirmation and the
 * newsletter form. The first two share one check, which swaps the live continue button for a
 * disabled one, and one send, which opens the confirmation only after the server accepts the
 * address. The newsletter form stands apart: it checks a name and an address itself, pays its
 * reward once and sends the details without waiting for an answer. What must outlast a window,
 * such as the joined mark and the choice not to show the offer, is kept in the common save data.
 */
#include "social/mail/ui_email_gift.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/utilities/qavi_utils.h"
#include "server/login/data_login_utils.h"
#include "social/mail/email_gift_code_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/game_hub_view.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(UIEmailGift, inputField, txtReward, btnDontShow, dontShowCheck, btnNoThank, btnContinue,
                 btnContinueDis);
COMPONENT_FIELDS(UIEmailChange, inputField, btnContinue, btnContinueDis);
COMPONENT_FIELDS(UIEmailGiftConfirm, btnOk);
COMPONENT_FIELDS(UIEmail, inputFieldFirstName, inputFieldFirstNameLimit, inputFieldEmail, objReward, txtRewardNumber,
                 btnJoinNewsletter);

namespace {

// Dereferences the common save data, so the data model must be loaded before a window here uses
// it.
DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

// A server message is a term where one exists, and otherwise shown as it came.
void Tip(Ref<Button> anchor, const std::string& message) {
    TipText::Create(&anchor->node(), TipDirection::Up, message, {.timeFly = 1});
}

// Shared by both address windows: the check and the send.
template <class Window>
bool CheckAddress(Window& window) {
    // Gives true for a bad address, not for a good one. Exactly one of the two buttons is left
    // showing.
    const bool invalid = !EmailGiftCodeManager::IsValidAddress(window.inputField->GetText()) ||
                         Strings::Trim(window.inputField->GetText()).empty();
    window.btnContinue->SetActive(!invalid);
    window.btnContinueDis->SetActive(invalid);
    return invalid;
}

// The callbacks may run after the window is gone, so the address is read and trimmed up front and
// captured by value. `resetClaim` goes to the server as given: the offer passes true, the change
// of address false.
template <class Window>
void Send(Ref<Window> window, bool resetClaim, Callback<> onSent) {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    const std::string address = Strings::Trim(window->inputField->GetText());
    UIUtils::ShowLoadIndicator(5);
    EmailGiftCodeManager::SendEmail(
        address, resetClaim, [window, onSent, address](bool success, const std::string& message) {
            // Hidden before the window is checked, so that the indicator goes away even when the
            // player has closed the window meanwhile.
            UIUtils::HideLoadIndicator();
            if (!window) return;
            if (!success) return Tip(window->btnContinue, message.empty() ? "unexpected_error_msg" : message);
            // A success can still carry a message, such as an address in use. It is shown and the
            // window stays open; only a success with an empty message goes on.
            if (!message.empty()) return Tip(window->btnContinue, message);
            // This closes the window, so the lines after it use the captured address and never
            // touch the window.
            onSent();
            Common().SetInt(EmailGiftCodeManager::EMAIL_INPUT, 1);
            GameHubView::SendAPIUserJoinNewsletter(DataLoginUtils::SyncFullName(), address);
        });
}

}  // namespace

// --- The offer ---

void UIEmailGift::Start() {
    inputField->onEndEdit.Add(this, [this](const std::string&) { IsInvalidInputField(); });
    btnContinue->onClick.Add(this, &UIEmailGift::OnClickBtnContinue);
    btnDontShow->onClick.Add(this, &UIEmailGift::OnClickBtnDontShow);
    btnNoThank->onClick.Add(this, &UIEmailGift::OnClickBtnClose);
    txtReward->SetText("x" + std::to_string(Global().email_gift_code_reward.quantity));
    // Checks once at the start, since the listener above runs only when an edit ends; the button
    // pair then fits the text from the beginning.
    IsInvalidInputField();
}

bool UIEmailGift::IsInvalidInputField() {
    return CheckAddress(*this);
}

void UIEmailGift::EnableOkBtn() {
    btnContinue->SetActive(true);
    btnContinueDis->SetActive(false);
}

void UIEmailGift::DisableOkBtn() {
    btnContinue->SetActive(false);
    btnContinueDis->SetActive(true);
}

void UIEmailGift::OnClickBtnDontShow() {
    dontShowCheck->SetActive(!dontShowCheck->IsActiveSelf());
}

// Also runs after a successful send, so the tick and today's date are saved whether the player
// declines or goes on.
void UIEmailGift::OnClickBtnClose() {
    Base::OnClickBtnClose();
    Common().SetInt(EmailGiftCodeManager::EMAIL_DONT_SHOW, dontShowCheck->IsActiveSelf() ? 1 : 0);
    Common().SetString(EmailGiftCodeManager::EMAIL_TIME, DateTime::Now().ToString("yyyy/MM/dd"));
}

void UIEmailGift::OnClickBtnContinue() {
    const Ref<UIEmailGift> self = this;
    // `self` is a Ref that is tested before use, as the answer may come after the window is
    // destroyed.
    Send(self, true, [self] {
        if (!self) return;
        // The chain goes on once the confirmation closes, not this window.
        const Action next = std::exchange(self->onHideCallBack, {});
        self->OnClickBtnClose();
        PopupManager::Instance()->OpenPopupWindows(UIConstants::UIEmailGiftConfirm, {}, {}, {}, next);
    });
}

// --- The change of address ---

void UIEmailChange::Start() {
    inputField->onEndEdit.Add(this, [this](const std::string&) { IsInvalidInputField(); });
    btnContinue->onClick.Add(this, &UIEmailChange::OnClickBtnContinue);
    IsInvalidInputField();
}

bool UIEmailChange::IsInvalidInputField() {
    return CheckAddress(*this);
}

void UIEmailChange::EnableOkBtn() {
    btnContinue->SetActive(true);
    btnContinueDis->SetActive(false);
}

void UIEmailChange::DisableOkBtn() {
    btnContinue->SetActive(false);
    btnContinueDis->SetActive(true);
}

void UIEmailChange::OnClickBtnContinue() {
    const Ref<UIEmailChange> self = this;
    // Unlike the offer, this leaves its hide callback in place, to run with its own closing
    // instead of the confirmation's.
    Send(self, false, [self] {
        if (!self) return;
        self->OnClickBtnClose();
        PopupManager::Instance()->OpenPopupWindows(UIConstants::UIEmailGiftConfirm);
    });
}

// --- The confirmation ---

void UIEmailGiftConfirm::Start() {
    btnOk->onClick.Add(this, &UIEmailGiftConfirm::OnClickBtnClose);
}

// --- The newsletter ---

void UIEmail::Start() {
    InitEmail();
}

void UIEmail::InitEmail() {
    btnJoinNewsletter->onClick.Add(this, &UIEmail::OnJoinNewsletterClick);
    inputFieldFirstName->characterLimit = inputFieldFirstNameLimit;
    inputFieldFirstName->onValueChanged.Add(this, &UIEmail::OnValidInputField);
    ShowReward();
}

void UIEmail::ShowReward() {
    // A key never written reads as -1 and so counts as unclaimed; AddReward writes 1.
    isClaimed = Common().GetInt(JOIN_KEY, -1) > 0;
    objReward->SetActive(!isClaimed);
    const auto& reward = Global().reward_join_newsletter.config;
    // Shows the first reward's quantity only, so 50 reads "+50", while AddReward pays the whole
    // set. An empty reward list leaves the text as it was.
    if (!isClaimed && !reward.empty()) txtRewardNumber->SetText("+" + std::to_string(reward.front().quantity));
}

// Keeps letters, digits and white space, so "Ann-3!" becomes "Ann3". It works on code points
// rather than bytes, so that a letter of several bytes is kept or dropped whole.
void UIEmail::OnValidInputField(const std::string& text) {
    std::u32string kept;
    for (const char32_t c : Strings::ToCodePoints(text)) {
        if (Strings::IsLetter(c) || Strings::IsDigit(c) || Strings::IsWhiteSpace(c)) kept += c;
    }
    const std::string clean = Strings::FromCodePoints(kept);
    // Set without notifying, as a plain set would call this listener again from inside itself.
    if (clean != text) inputFieldFirstName->SetTextWithoutNotify(clean);
}

bool UIEmail::CheckTextFirstNameError() {
    if (!Strings::Trim(inputFieldFirstName->GetText()).empty()) return false;
    strInputError = I18nManager::GetTextI18n("please_enter_your_name");
    return true;
}

bool UIEmail::IsPlausibleAddress(std::string_view address) {
    const std::string text = Strings::Trim(address);
    const auto at = text.find('@');
    // Refusing a trailing '@' also keeps the domain from being empty. A blank address has no '@',
    // so the test stops before back() is called on an empty string.
    if (at == std::string::npos || text.back() == '@') return false;
    const std::string domain = text.substr(at + 1);
    if (domain.find('@') != std::string::npos || domain.find('.') == std::string::npos) return false;
    const std::u32string last = Strings::ToCodePoints(domain);
    return !Qavi::Utilities::QaviUtils::HasSpecialChars(Strings::FromCodePoints(last.substr(last.size() - 1)));
}

// True means an error, with its text left in strInputError for OnInputError to show.
bool UIEmail::CheckTextEmailError() {
    const std::string address = Strings::Trim(inputFieldEmail->GetText());
    if (address.empty()) {
        strInputError = I18nManager::GetTextI18n("please_enter_your_email");
        return true;
    }
    if (IsPlausibleAddress(address)) return false;
    strInputError = I18nManager::GetTextI18n("your_email_is_invalid");
    return true;
}

void UIEmail::OnInputError() {
    TipText::Create(&btnJoinNewsletter->node(), TipDirection::Up, strInputError, {.timeFly = 1});
}

void UIEmail::OnJoinNewsletterClick() {
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Close_Popup);
    // The name is checked first and the address only if the name passes, so strInputError holds
    // the first fault found.
    if (CheckTextFirstNameError() || CheckTextEmailError()) return OnInputError();
    AddReward();
    PushServer();
    OnHideAnimation();
    RemoveBtnListeners();
}

void UIEmail::AddReward() {
    // Someone who joined before is paid nothing more, though PushServer still sends the new
    // details.
    if (isClaimed) return;
    isClaimed = true;
    // Recorded with the rewards in one frame; the box only shows them.
    Common().SetInt(JOIN_KEY, 1);
    const GameRewards& rewards = Global().reward_join_newsletter;
    const Json analytics = {{"change_type", "JOIN_NEWSLETTER"}, {"location", "MAP"}};
    GameUtils::SaveGameRewards(rewards, true, analytics, CURRENCY_CHANGE_TYPE::EARNED);
    UIUtils::CreateGiftBox({.routeSetup = Qavi::Tools::RouteSetup::From(objReward->Position(), 0.3f),
                            .gameReward = rewards,
                            .addImmediately = false,
                            .analyticDatas = analytics});
}

void UIEmail::PushServer() {
    GameHubView::SendAPIUserJoinNewsletter(Strings::Trim(inputFieldFirstName->GetText()),
                                           Strings::Trim(inputFieldEmail->GetText()));
}

void UIEmail::OnClickBtnClose() {
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Close_Popup);
    OnHideAnimation();
    RemoveBtnListeners();
}
