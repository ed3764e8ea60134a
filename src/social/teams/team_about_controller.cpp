/*
 * Runs two popups for the player's own team: one shows it and offers leaving or editing, the other
 * changes a record and sends it to the server. The about window draws the cached team at once and
 * draws again when the server answers. Editing works on a copy handed over as the popup's
 * argument, and after an accepted edit the teams are loaded again. The windows replace one
 * another, so each settles `onHideCallBack` before it closes; otherwise the old way back would run
 * on top of the next window.
 */
#include "social/teams/team_about_controller.h"

#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "social/teams/social_avatar_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/social_tab_data.h"
#include "social/teams/table_social.h"
#include "social/teams/team_requests.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/message_box/message_box_data.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(TeamAboutController, txtName, txtDes, txtMembers, txtType, txtScore, txtRequireStars, txtHelpPoints,
                 imgAvatar, btnLeave, btnEdit);
COMPONENT_FIELDS(TeamEditController, txtType, imgAvatar, txtTeamName, inputDes, btnAvatar, btnConfirm, btnNext, btnPre,
                 btnAddStars, btnMinusStars, txtStars, spriteArrowDis, spriteArrowEna);

namespace {

// Only `CLOSED` reads as private; any other value falls to the public term.
const char* TypeTerm(TEAM_TYPE type) {
    return type == TEAM_TYPE::CLOSED ? "Social/TEAM_TYPE_PRIVATE" : "Social/TEAM_TYPE_PUBLIC";
}

// For words typed by players: markup is switched off before the text is set, so a tag in a name
// shows as plain characters.
void SetPlain(const Ref<Text>& label, const std::string& text) {
    label->richText = false;
    label->SetText(text);
}

}  // namespace

// --- About ---

void TeamAboutController::Awake() {
    Base::Awake();
    if (btnLeave) btnLeave->onClick.Add(this, &TeamAboutController::OnClickBtnLeave);
    if (btnEdit) btnEdit->onClick.Add(this, &TeamAboutController::OnClickBtnEdit);
}

void TeamAboutController::OnShow() {
    Base::OnShow();
    // The cached record fills the window while the request runs. Without a team, nothing is drawn
    // and no request is sent.
    teamData = SocialManager::GetMyTeamData();
    if (!teamData) return;
    FillData();
    // Editing is offered only when the player's own id is the team's owner id.
    btnEdit->SetActive(teamData->owner_id == DataLoginUtils::SyncUserId());
    UIUtils::ShowLoadIndicator(5, {}, {}, {}, true);
    // The answer can come after the window has gone, so the callback holds a reference and tests
    // it before use.
    const Ref<TeamAboutController> self = this;
    APIHandler::SendPost(APITeamGetInfo(teamData->id), [self](const std::shared_ptr<APIResultBase>& result) {
        UIUtils::HideLoadIndicator();
        // A null result or one of another type casts to null and is dropped like a refusal, which
        // leaves the cached values on screen.
        const auto* info = dynamic_cast<const APITeamGetInfoResult*>(result.get());
        if (!self || !info || !info->IsSucessRequest() || !info->teamDatas) return;
        self->teamData = info->teamDatas;
        self->FillData();
    });
}

// Runs once for the cached team and again for the fetched one. `teamData` must not be null here;
// both callers check first.
void TeamAboutController::FillData() {
    SetPlain(txtName, teamData->name);
    txtMembers->SetText(
        Format("{}/{}", teamData->member, GameConfigManager::Instance()->tableSocial->totalMemberInTeam));
    SetPlain(txtDes, teamData->description);
    txtScore.txtEnd->SetText(Strings::ToString(teamData->score));
    // One figure for all help given: 200 coin, 30 boost and 12 heart points show as 242.
    txtHelpPoints.txtEnd->SetText(
        Strings::ToString(teamData->total_help_coin + teamData->total_help_boost + teamData->total_help_heart));
    I18nExtension::SetTextI18n(txtType.txtEnd, TypeTerm(teamData->type));
    txtRequireStars.txtEnd->SetText(Strings::ToString(teamData->require_star));
    imgAvatar->sprite = SocialResouces::GetTeamAvatarSprite(teamData->avatar_id);
    // The rows are refreshed last, once all four values are in place.
    for (TextDot* row : {&txtType, &txtScore, &txtRequireStars, &txtHelpPoints}) row->UpdateUI();
}

void TeamAboutController::OnClickBtnEdit() {
    // Dropped before closing, because the edit window now takes over and finds its own way back to
    // the team.
    onHideCallBack = {};
    OnClickBtnClose();
    const auto mine = SocialManager::GetMyTeamData();
    // The editor gets a copy, so changes abandoned there never reach the shared record.
    if (mine) PopupManager::Open(UIConstants::UITeamEdit, mine->CloneObject());
}

void TeamAboutController::OnClickBtnLeave() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // The about window steps aside for the question, and comes back with the way back to the team if not left.
    Action back = std::exchange(onHideCallBack, {});
    // `back` is captured by value, so a reopened about window carries the same way back as the
    // first.
    const Action reopen = [back] { PopupManager::Open(UIConstants::UITeamAbout, {}, back); };
    // Read before the window closes, since the answer to the question arrives without it.
    const int teamId = teamData ? teamData->id : 0;
    OnClickBtnClose();

    MessageBoxData box;
    box.title = "Social/msgbox_leave_team_title";
    box.message = "Social/msgbox_leave_team_msg";
    box.yesText = "Social/msgbox_leave_team_yes";
    box.noText = "Social/msgbox_leave_team_no";
    // The no button, the close button and a tap outside all mean staying, so each leads back to
    // the about window.
    box.chooseNo = reopen;
    box.chooseClose = reopen;
    box.chooseOutside = reopen;
    box.chooseYes = [teamId, reopen] {
        // Asked again because the connection may have dropped while the question stood open.
        if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
        UIUtils::ShowLoadIndicator(5, {}, {}, {}, true);
        APIHandler::SendPost(
            APITeamLeave(teamId),
            [reopen](const std::shared_ptr<APIResultBase>& result) {
                if (!result || !result->IsSucessRequest()) {
                    // A refused leave says why and gives the about window back.
                    UIUtils::HideLoadIndicator();
                    // The server's own message wins; a missing result or an empty message gets the
                    // general error.
                    TipText::Create({}, TipDirection::Up,
                                    result && !result->msg.empty() ? result->msg : "Social/UNEXPECTED_ERROR_MSG");
                    reopen();
                    return;
                }
                // The indicator stays up until the teams have been loaded again, so the create
                // page opens on the state after leaving.
                SocialManager::Instance()->LoadTeamDatas(
                    [] {
                        UIUtils::HideLoadIndicator();
                        SocialManager::Instance()->ResetData();
                        // A blank record seeds the create form: every field at its default except
                        // `random_avatar`.
                        auto fresh = std::make_shared<TeamData>();
                        fresh->random_avatar = 1;
                        UIUtils::OpenSocial(SocialTabData{.data = fresh, .tab = SOCIAL_TAB::CREATE_TEAM});
                        GameAnalyticManager::TrackEvent("TeamLeft");
                    },
                    true);
            },
            [](int64_t, const std::string&) { UIUtils::HideLoadIndicator(); });
    };
    UIUtils::ShowMsgBox(box);
}

// --- Editing ---

void TeamEditController::Awake() {
    Base::Awake();
    if (btnConfirm) btnConfirm->onClick.Add(this, &TeamEditController::OnClickConfirm);
    if (btnAvatar) btnAvatar->onClick.Add(this, &TeamEditController::OnClickAvatar);
    // Both arrows share one handler, because with two values a step either way lands on the other.
    if (btnNext) btnNext->onClick.Add(this, &TeamEditController::ToggleType);
    if (btnPre) btnPre->onClick.Add(this, &TeamEditController::ToggleType);
    if (btnAddStars) btnAddStars->onClick.Add(this, [this] { ChangeStars(1); });
    if (btnMinusStars) btnMinusStars->onClick.Add(this, [this] { ChangeStars(-1); });
    // Each change of the text goes straight into the record, so confirming need not read the input
    // field.
    inputDes->onValueChanged.Add(this, [this](std::string text) {
        if (teamData) teamData->description = std::move(text);
    });
    // Gives the handlers a record to work on before `OnShow` brings the real one.
    teamData = std::make_shared<TeamData>();
}

void TeamEditController::OnShow() {
    Base::OnShow();
    // The record comes as the popup's argument. If it is absent or null, the window keeps the
    // record it has and is not filled.
    if (const auto* record = FindArgs<std::shared_ptr<TeamData>>(); record && *record) {
        teamData = *record;
        Fill();
    }
}

void TeamEditController::Fill() {
    SetPlain(txtTeamName, teamData->name);
    // Set without notifying, so filling the field does not run the handler that writes back to the
    // record.
    inputDes->SetTextWithoutNotify(teamData->description);
    imgAvatar->sprite = SocialResouces::GetTeamAvatarSprite(teamData->avatar_id);
    I18nExtension::SetTextI18n(txtType, TypeTerm(teamData->type));
    txtStars->SetText(Strings::ToString(teamData->require_star));
    UpdateStarButtons();
}

// Keeps the requirement between 0 and the player's own star total by disabling the arrow at each
// end. With 12 stars, 0 disables minus and 12 disables plus.
void TeamEditController::UpdateStarButtons() {
    const int total = DataManager::GetDataCurrency()->TotalStars();
    const auto look = [this](const Ref<Button>& button, bool usable) {
        button->SetInteractable(usable);
        if (const Ref<Image> image = button->node().GetComponent<Image>()) {
            image->sprite = usable ? spriteArrowEna : spriteArrowDis;
        }
    };
    look(btnMinusStars, teamData->require_star > 0);
    look(btnAddStars, teamData->require_star < total);
}

// Does not clamp: the limits rest on the arrows, so they must be updated after every change.
void TeamEditController::ChangeStars(int delta) {
    teamData->require_star += delta;
    txtStars->SetText(Strings::ToString(teamData->require_star));
    UpdateStarButtons();
}

void TeamEditController::ToggleType() {
    teamData->type = teamData->type == TEAM_TYPE::CLOSED ? TEAM_TYPE::OPEN : TEAM_TYPE::CLOSED;
    I18nExtension::SetTextI18n(txtType, TypeTerm(teamData->type));
}

void TeamEditController::OnClickAvatar() {
    onHideCallBack = {};
    // The base close is called on purpose; this class's own version would also open the team
    // window.
    Base::OnClickBtnClose();
    // The picker gets this same record, with the edits made so far, and not a copy.
    const auto record = teamData;
    PopupManager::Instance()->OpenPopupWindows(
        UIConstants::UISocialAvatar,
        [](Ref<UIPopWindows> window) {
            if (const auto picker = window.As<SocialAvatarController>()) picker->InitData(false);
        },
        record);
}

void TeamEditController::BackToTeam() {
    UIUtils::OpenSocial(SOCIAL_TAB::MY_TEAM);
}

// Closing by the button or by a tap outside leads back to the team page, so both overrides add the
// same step.
void TeamEditController::OnClickBtnClose() {
    Base::OnClickBtnClose();
    BackToTeam();
}

void TeamEditController::OnClickBtnOutSide() {
    Base::OnClickBtnOutSide();
    BackToTeam();
}

void TeamEditController::OnClickConfirm() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    UIUtils::ShowLoadIndicator(5, {}, {}, {}, true);
    const Ref<TeamEditController> self = this;
    const auto tip = [self] {
        if (self) TipText::Create(&self->btnConfirm->node(), TipDirection::Up, "Social/UNEXPECTED_ERROR_MSG");
    };
    APIHandler::SendPost(
        APITeamEdit(teamData->name, teamData->type, teamData->description, teamData->avatar_id, teamData->id,
                    teamData->require_star),
        [self, tip](const std::shared_ptr<APIResultBase>& result) {
            const auto* edited = dynamic_cast<const APITeamEditResult*>(result.get());
            if (!edited || !edited->IsSucessRequest()) return tip();
            // The cached own team is cleared before the forced load, and the window closes only
            // when that load is done, so the page it returns to opens after it.
            SocialManager::Instance()->ClearMyTeamDataFromDict();
            SocialManager::Instance()->LoadTeamDatas(
                [self] {
                    UIUtils::HideLoadIndicator();
                    // One call does both steps, since this override closes the window and opens
                    // the team page.
                    if (self) self->OnClickBtnClose();
                },
                true);
        },
        [tip](int64_t, const std::string&) { tip(); });
}
