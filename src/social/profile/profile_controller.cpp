/*
 * Runs the window in which the player edits a name and picks an avatar, from the first check of
 * the text to the push to the server. Each edit is filtered and then judged, and the verdict
 * decides which of two overlapping continue buttons shows. Confirming stores name and avatar
 * locally first, then pushes them through ProfileManager, or marks them as owed when there is no
 * network. Login events refresh the fields and the avatar grid while the window is open. A
 * separate path, polled in FixedUpdate, shows a notice when a player who has already changed the
 * name touches the field.
 */
#include "social/profile/profile_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "foundation/events/event_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "server/api/api_result_base.h"
#include "server/login/api_login_result.h"
#include "server/login/data_login_utils.h"
#include "server/login_windows/ui_recoment_login.h"
#include "social/profile/profile_manager.h"
#include "social/profile/user_avatar_controller.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/message_box/message_box_data.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/tip_text.h"
#include "ui/widgets/ui_coundown_time.h"

COMPONENT_FIELDS(ProfileController, inputNameEx, userAvatarController, btnConnect, btnConnectOptions, btnContinue,
                 btnContinueDis, redAlertTxt);

namespace {

constexpr int kDeviceLogin = 0;
constexpr int kFacebookLogin = 1;

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

// Works on code points, not bytes, so a letter of several bytes is kept or dropped whole. "Ann_7!"
// becomes "Ann7".
std::string LettersDigitsAndBlanks(const std::string& text) {
    std::u32string kept;
    for (const char32_t c : Strings::ToCodePoints(text)) {
        if (Strings::IsLetter(c) || Strings::IsDigit(c) || Strings::IsWhiteSpace(c)) kept.push_back(c);
    }
    return Strings::FromCodePoints(kept);
}

}  // namespace

int ProfileController::ChangedNameCount() {
    return Common().GetInt(DataLoginUtils::CHANGED_NAME_COUNT_KEY);
}

void ProfileController::LockUi() {
    if (btnClose) btnClose->SetActive(false);
    // This removes the handlers attached so far; one added to the button afterwards would work
    // again.
    if (btnOutSide) btnOutSide->onClick.Clear();
}

void ProfileController::Start() {
    Base::Start();
    btnConnect->onClick.Add(this, &ProfileController::OnClickBtnConnect);
    btnConnectOptions->onClick.Add(this, &ProfileController::OnClickBtnConnectOptions);
    btnContinue->onClick.Add(this, &ProfileController::OnClickBtnContinue);
    // The greyed button runs the same handler: its check fails again, this time with a tip that
    // tells the player why.
    btnContinueDis->onClick.Add(this, &ProfileController::OnClickBtnContinue);
    inputNameEx->onEndEdit.Add(this, [this](const std::string&) { IsInvalidInputField(false); });
    // The text is filtered before it is judged, so the verdict is on what the field then holds.
    inputNameEx->onValueChanged.Add(this, [this](const std::string&) {
        OnValidInputField();
        IsInvalidInputField(false);
    });
    EventManager::onAfterLoginEvent.Add(this, &ProfileController::OnAfterLoginEvent);
    EventManager::onAfterChooseDataEvent.Add(this, &ProfileController::OnAfterChooseDataEvent);
    redAlertTxt->SetText("* " + I18nExtension::GetTextI18n("UIUserProfile/minimum_characters",
                                                           {{"CHAR_NUM_MIN", Global().nameMinLength}}));
    // A player who has never changed the name can type at once; the notice in
    // CheckNameChangeNotice doesn't apply at a count of 0.
    if (ChangedNameCount() < 1) inputNameEx->Focus();
}

void ProfileController::OnEnable() {
    Base::OnEnable();
    handledTouchInput = false;
}

void ProfileController::OnShow() {
    Base::OnShow();
    userAvatarController->Init();
    inputNameEx->characterLimit = Global().nameMaxLength;
    UpdateUi();
    // UpdateUi sets the text without raising a change event, so the filter and the check must be
    // run by hand here.
    OnValidInputField();
    IsInvalidInputField(false);
}

void ProfileController::UpdateUi() {
    const int loginType = DataLoginUtils::SyncLoginType();
    if (DataLoginUtils::IsDisableLogIn()) {
        btnConnect->SetActive(false);
        btnConnectOptions->SetActive(false);
    } else {
        // At most one of the two buttons shows. A device login with several login options gets
        // btnConnectOptions, a device login without them gets btnConnect, and any other login type
        // gets neither.
        const bool options = loginType == kDeviceLogin && DataLoginUtils::IsMultipleLoginOption();
        btnConnectOptions->SetActive(options);
        btnConnect->SetActive(!options && loginType == kDeviceLogin);
    }
    const std::string name = DataLoginUtils::SyncFullName();
    // Placeholder names leave the field blank. "Guest123" is blanked while NameChangedTimes is 0
    // and shown after that; "Chef" is blanked in this exact case only, so "chef" would be shown.
    const bool guest = DataManager::GetDataCurrency()->NameChangedTimes() == 0 && Strings::Contains(name, "Guest");
    const bool unnamed = ChangedNameCount() == 0 && name.empty();
    inputNameEx->SetTextWithoutNotify(guest || unnamed || name == "Chef" ? std::string() : name);
}

void ProfileController::OnValidInputField() {
    const std::string text = inputNameEx->GetText();
    const std::string kept = LettersDigitsAndBlanks(text);
    // Setting the text without notification keeps this method, itself called on a change, from
    // setting off another round.
    if (kept != text) inputNameEx->SetTextWithoutNotify(kept);
}

std::string ProfileController::TrimmedName() const {
    return Strings::Trim(inputNameEx->GetText());
}

// The first rule that matches decides, so the order matters. Each path sets the continue buttons
// to suit its result, and the alert text is hidden first so that only the paths that need it bring
// it back.
bool ProfileController::IsInvalidInputField(bool showTip) {
    redAlertTxt->SetActive(false);
    const std::string name = TrimmedName();
    // The stored name passes before any rule is tried, so a player can confirm a new avatar even
    // when that name is shorter than the table now asks.
    if (name == DataLoginUtils::SyncFullName()) {
        EnableOkBtn();
        return false;
    }
    if (name.empty()) {
        redAlertTxt->SetActive(true);
        if (showTip) ShowTip("content_invalid_name");
        DisableOkBtn();
        return true;
    }
    // Both length limits are inclusive: with a minimum of 4, three characters fail here and four
    // go on to the next rule.
    if (Strings::Length(name) < Global().nameMinLength) {
        redAlertTxt->SetActive(true);
        DisableOkBtn();
        if (showTip) {
            ShowTip("UIUserProfile/minimum_characters_popup",
                    {{"CHAR_NUM_MIN", Strings::ToString(Global().nameMinLength)}});
        }
        return true;
    }
    if (Strings::Length(name) > Global().nameMaxLength) {
        DisableOkBtn();
        return true;
    }
    if (!GameUtils::HasSpecialChars(inputNameEx->GetText())) {
        EnableOkBtn();
        return false;
    }
    DisableOkBtn();
    if (showTip) ShowTip("no_special_chars");
    return true;
}

void ProfileController::ShowTip(const std::string& term, const std::map<std::string, std::string>& params) {
    I18nParams values;
    for (const auto& [key, value] : params) values[key] = value;
    // The tip hangs on the greyed button and replaces an earlier one, so repeated taps don't pile
    // tips up.
    TipText::Create(btnContinueDis->node(), TipDirection::Up, term,
                    {.textParams = values,
                     .marginPosY = 30,
                     .timeFly = 2,
                     .outlineColor = "3F3F3F",
                     .destroyOtherBeforeCreateNew = true});
}

void ProfileController::EnableOkBtn() {
    btnContinue->SetActive(true);
    btnContinueDis->SetActive(false);
}

void ProfileController::DisableOkBtn() {
    btnContinue->SetActive(false);
    btnContinueDis->SetActive(true);
}

void ProfileController::SelectAllName() {
    inputNameEx->Focus();
    inputNameEx->SelectAll();
}

// The name and avatar are the player's at once; the server hears of them now, or when the network comes back.
void ProfileController::OnClickBtnContinue() {
    // Both continue buttons lead here, so the check must be repeated before anything is stored.
    if (IsInvalidInputField(true)) return;
    const std::string name = TrimmedName();
    // The comparison needs the old name and so must come before SetSyncFullName below. Confirming
    // an unchanged name leaves the count and the date alone, and the waiting period doesn't start
    // anew.
    if (name != DataLoginUtils::SyncFullName()) {
        Common().SetInt(DataLoginUtils::CHANGED_NAME_COUNT_KEY, ChangedNameCount() + 1);
        Common().SetString(LAST_CHANGED_NAME_DATETIME_KEY, DateTime::Today().ToString());
        ProfileManager::UserChangeNameCount();
    }
    DataSocial& social = *DataManager::m_DataSocial();
    // Without a selected item, as when the avatar table is absent, the stored avatar is kept.
    const int avatarId = userAvatarController->selectedAvatarItem ? userAvatarController->selectedAvatarItem->datas.id
                                                                  : social.avatarId();
    social.SetAvatarId(avatarId);
    const bool chef = Strings::EqualsIgnoreCase(name, "chef");
    // With a Facebook login any case of "chef", such as "CHEF", is stored as the social account's
    // name instead.
    DataLoginUtils::SetSyncFullName(DataLoginUtils::SyncLoginType() == kFacebookLogin && chef ? social.fbName() : name);
    // Raised after both name and avatar are stored, so a listener that reads them gets the new
    // values.
    EventManager::RaiseOnUserChangeProfileEvent();
    if (!chef) DailyQuestManager::TrackByAction(DailyQuestAction::UPDATE_PLAYER_NAME);
    TrackEvent("UserProfile_Enter_Name_Completed");
    TrackEvent("UserProfile_BtnContinue_Click");

    if (!GameUtils::HasInternet()) {
        // The window closes without an error; the flag makes
        // ProfileManager::NeedCheckAndDoRetryPush send the profile later.
        ProfileManager::SetNeedRetryPushData(true);
        return OnHide();
    }
    UIUtils::ShowLoadIndicator(5, {}, {}, {}, true);
    const Ref<ProfileController> self = this;
    // The reply may come after the window is gone. The indicator and the retry flag are settled in
    // either case, and only the hiding needs the window.
    const auto finish = [self](bool pushed) {
        UIUtils::HideLoadIndicator();
        ProfileManager::SetNeedRetryPushData(!pushed);
        if (self) self->OnHide();
    };
    ProfileManager::PushProfileData(
        name, avatarId, social.avatarUrl(), [finish] { finish(true); }, [finish] { finish(false); });
}

void ProfileController::OnClickBtnConnect() {
    TrackEvent("UserProfile_BtnConnect_Click");
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (const auto login = PopupManager::Open<UIRecomentLogin>(UIConstants::UIRecomentLogin)) {
        login->SetHideWhenClickBtn();
    }
}

void ProfileController::OnClickBtnConnectOptions() {
    TrackEvent("UserProfile_BtnConnect_Click");
    PopupManager::Open(UIConstants::UILoginOptions);
}

void ProfileController::OnAfterLoginEvent(const std::shared_ptr<APIResultBase>& result, bool loginCloud) {
    if (!result || !result->IsSucessRequest()) return;
    TrackEvent("UserProfile_FaceBook_Logged");
    TrackEvent("UserProfile_Enter_Name_Completed", {{"login_facebook_completed", 1}});
    const auto* login = dynamic_cast<const APILoginResult*>(result.get());
    // The player must still choose between two sets of data, so the refresh is left to
    // OnAfterChooseDataEvent.
    if (login && login->showChoicePopup == 1) return;
    // On a first cloud login the social picture becomes the selected one; otherwise the saved
    // choice stays selected.
    if (loginCloud) userAvatarController->InitFacebookAvatar(login && login->firstLoginCloud == 1);
    UpdateUi();
}

void ProfileController::OnAfterChooseDataEvent() {
    // The choice may have replaced the stored name, so the field is filled again from the stored
    // data.
    UpdateUi();
    userAvatarController->InitFacebookAvatar(false);
}

void ProfileController::TrackEvent(const std::string& name, const std::map<std::string, Json>& data) {
    // "UserProfile_BtnContinue_Click" goes out as "Auto_UserProfile_BtnContinue_Click" once
    // SetAutoPopup has been called.
    const std::string event = isAutoPopup ? "Auto_" + name : name;
    if (data.empty()) return GameAnalyticManager::TrackEvent(event);
    Json parameters = Json::MakeObject();
    for (const auto& [key, value] : data) parameters[key] = value;
    GameAnalyticManager::TrackEvent(event, parameters);
}

// There is no focus event: the first frame in which the field has the focus counts as the player's touch.
void ProfileController::FixedUpdate() {
    if (handledTouchInput || !inputNameEx || !inputNameEx->IsFocused()) return;
    CheckNameChangeNotice();
}

// Only a notice: the waiting period tells when the name may change again, and never blocks it.
void ProfileController::CheckNameChangeNotice() {
    // Set before anything else, or the notice would open again on the next FixedUpdate while the
    // field keeps its focus.
    handledTouchInput = true;
    const int count = ChangedNameCount();
    if (count < 1) return;
    const int days = Global().daysTochangeName;
    const auto last =
        DateTime::TryParseExact(Common().GetString(LAST_CHANGED_NAME_DATETIME_KEY), "MM/dd/yyyy HH:mm:ss");
    const Ref<ProfileController> self = this;
    const auto rearm = [self] {
        if (self) self->handledTouchInput = false;
    };
    // The countdown shows from the second change on. With 7 days to wait and a change 3 days ago,
    // 3 < 7 holds and it runs for the 4 days left. After a single change, or when the stored date
    // can't be parsed, the message box below appears instead.
    if (count > 1 && last && (DateTime::Now() - *last).TotalDays() < days) {
        // The focus must go before rearm can clear the flag; a field still focused would bring the
        // notice straight back.
        inputNameEx->Unfocus();
        if (const auto countdown = PopupManager::Open<UICoundownTime>(UIConstants::UICountdownTime, {}, rearm)) {
            countdown->Init("MSG_BOX_Notice", "UIUserProfile/next_time_change_name", last->AddDays(days));
        }
        return;
    }
    inputNameEx->Unfocus();
    UIUtils::ShowMsgBox({
        .title = "MSG_BOX_Notice",
        .message = "UIUserProfile/notice_change_name",
        .yesText = "btn_confirm",
        .noText = "Social/cancel",
        .msgI18n_params = {{"DAY", days}},
        .chooseYes =
            [self] {
                // The flag stays set on this path, so the focus that SelectAllName gives doesn't
                // raise the notice a second time.
                if (self) self->SelectAllName();
            },
        .chooseNo = rearm,
    });
}
