/*
 * Sends a team invitation from a small panel through a message window, and keeps the list of
 * players already invited. The panel's button opens the window and hands it the player's id and a
 * callback; the window sends the message and calls back with the result. On success the panel adds
 * the id to its invites and hides. InviteJoinTeamController fills the same list from the server
 * and keeps it behind a shared pointer, so an answer can arrive after its owner is gone.
 */
#include "social/teams/ui_invite_join_team_msg.h"

#include "data/rules/game_utils.h"
#include "server/login/data_login_utils.h"
#include "social/teams/api.h"
#include "social/teams/invite_join_team_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/ui_invite_join_team.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(UIInviteJoinTeamMsg, imgAvatar, txtName, inputMsg, btnInvite, btnEdit);
COMPONENT_FIELDS(UIInviteJoinTeam, btnInvite);

namespace {

// For " hi " first is 1 and last is 2, so two characters from 1 on are taken. Text of blanks alone
// gives an empty string.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void UIInviteJoinTeamMsg::Awake() {
    Base::Awake();
    if (btnInvite) btnInvite->onClick.Add(this, &UIInviteJoinTeamMsg::OnClickInvite);
    if (btnEdit) btnEdit->onClick.Add(this, &UIInviteJoinTeamMsg::OnClickBtnEdit);
    inputMsg->onValueChanged.Add(this, [this](std::string text) {
        if (text.empty()) return;
        const std::string clean = GameUtils::RemoveEmoji(text);
        // Setting the text without notifying keeps this handler from calling itself.
        if (clean != text) inputMsg->SetTextWithoutNotify(clean);
    });
}

void UIInviteJoinTeamMsg::Init(const std::shared_ptr<TeamData>& team, int invitedUserId, Callback<bool> onFinish) {
    teamData = team;
    inviteUserId = invitedUserId;
    callBack = std::move(onFinish);
    if (team) {
        imgAvatar->sprite = SocialResouces::GetTeamAvatarSprite(team->avatar_id);
        // With rich text off, tags in the name appear as typed characters.
        txtName->richText = false;
        txtName->SetText(team->name);
    }
    inputMsg->SetTextWithoutNotify(I18nExtension::GetTextI18n("Social/invite_message_default"));
}

void UIInviteJoinTeamMsg::OnClickBtnEdit() {
    inputMsg->Focus();
    inputMsg->SelectAllText();
}

void UIInviteJoinTeamMsg::OnClickInvite() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (!teamData) return;
    UIUtils::ShowLoadIndicator(5, {}, {}, {}, true);
    const Ref<UIInviteJoinTeamMsg> self = this;
    // A copy, so the caller hears the result even when the window is gone by then.
    const Callback<bool> finish = callBack;
    API::InviteMemberToTeam(DataLoginUtils::SyncUserId(), teamData->id, inviteUserId, Trimmed(inputMsg->GetText()),
                            [self, finish](bool success, const std::string& error) {
                                UIUtils::HideLoadIndicator();
                                if (finish) finish(success);
                                if (!self) return;
                                // Only success closes the window; after a failure the message
                                // stays for another try.
                                if (success) return self->OnClickBtnClose();
                                TipText::Create(&self->btnInvite->node(), TipDirection::Up, error);
                            });
}

// --- The invited players ---

void InviteJoinTeamController::FetchInvitingUserId(int userId, int teamId, Callback<const std::vector<int>*> onLoaded) {
    // One fetch at a time: a call during a running one returns at once, and its onLoaded is not
    // called.
    if (*fetchingData) return;
    *fetchingData = true;
    const std::shared_ptr<bool> running = fetchingData;
    if (!listInvitedUsers) listInvitedUsers = std::make_shared<std::vector<int>>();
    const std::shared_ptr<std::vector<int>> list = listInvitedUsers;
    // The answer may outlive the board that asked; it holds what it fills.
    const std::shared_ptr<bool> fetched = fetchInvitingIds;
    API::TeamInviteGetInviting(userId, teamId, [running, list, fetched, onLoaded](const auto& ids, const std::string&) {
        *running = false;
        if (ids) {
            // Added to the end, so ids put in by AddToInvitedUsers during the fetch are kept.
            list->insert(list->end(), ids->begin(), ids->end());
            *fetched = true;
        }
        // The pointer shows the ids of this answer, not the whole list, and is null on failure; it
        // must not be kept after the call.
        if (onLoaded) onLoaded(ids ? &*ids : nullptr);
    });
}

bool InviteJoinTeamController::IsInvitedUser(int id) const {
    return listInvitedUsers && Contains(*listInvitedUsers, id);
}

void InviteJoinTeamController::AddToInvitedUsers(int id) {
    if (!listInvitedUsers) listInvitedUsers = std::make_shared<std::vector<int>>();
    if (!Contains(*listInvitedUsers, id)) listInvitedUsers->push_back(id);
}

void UIInviteJoinTeam::Awake() {
    if (btnInvite) btnInvite->onClick.Add(this, &UIInviteJoinTeam::OnClickInvite);
}

void UIInviteJoinTeam::SetPosition(Vec2 worldPoint) {
    node().SetPosition({worldPoint.x + 4, worldPoint.y});
    node().SetLocalZ(0);
}

void UIInviteJoinTeam::OnClickInvite() {
    if (!GameUtils::HasInternet()) {
        return TipText::Create(&btnInvite->node(), TipDirection::Up, "no_network_connection_msg");
    }
    // Taken now because OnDisable sets inviteUserId to -1, which can happen before the window
    // reports back.
    const int invited = invites.inviteUserId;
    const Ref<UIInviteJoinTeam> self = this;
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIInviteJoinTeamMsg, [self, invited](Ref<UIPopWindows> w) {
        const auto window = w.As<UIInviteJoinTeamMsg>();
        if (!window) return;
        window->Init(SocialManager::GetMyTeamData(), invited, [self, invited](bool success) {
            if (!success || !self) return;
            self->AddToInvitedUsers(invited);
            self->Hide();
            TipText::Create({}, TipDirection::Up, "Social/invite_message_sent");
        });
    });
}
