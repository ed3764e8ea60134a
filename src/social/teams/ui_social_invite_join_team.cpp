/*
 * Pages through the teams that invited the player and joins the one accepted. Init stores the
 * offers, and ShowTeam sets currentData, on which the info and accept buttons act. Accepting sends
 * the request, then reloads the player's team data; membership is confirmed by SocialManager, not
 * by the request's own success. Both that reload and the general team data event can end in
 * OnJoined, which closes this window and leads to the team window.
 */
#include "social/teams/ui_social_invite_join_team.h"

#include "data/rules/game_utils.h"
#include "foundation/events/event_manager.h"
#include "progression/rules/api_level_support.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/profile/profile_manager.h"
#include "social/teams/api.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/team_detail_controller.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"
#include "ui/widgets/wire_button.h"

COMPONENT_FIELDS(UISocialInviteJoinTeam, imgAvatar, txtName, txtMsg, txtCount, btnNext, btnPrevious, btnAccept, btnInfo,
                 btnDontShow, checkDontShow);

void UISocialInviteJoinTeam::Awake() {
    Base::Awake();
    WireButton(btnNext, this, [this] { Move(1); });
    WireButton(btnPrevious, this, [this] { Move(-1); });
    WireButton(btnInfo, this, &UISocialInviteJoinTeam::OnClickInfo);
    if (btnAccept) btnAccept->onClick.Add(this, &UISocialInviteJoinTeam::OnClickAccept);
    if (btnDontShow)
        btnDontShow->onClick.Add(this, [this] { checkDontShow->SetActive(!checkDontShow->IsActiveSelf()); });
    EventManager::onTeamDataEvent.Add(this, [this](const std::shared_ptr<TeamData>&, const std::shared_ptr<TeamData>&) {
        // Every refetch is looked at: one from before the join must not use up the check.
        isCallBack = true;
        if (SocialManager::Instance()->IsJoinTeam()) OnJoined();
    });
}

void UISocialInviteJoinTeam::Init(const std::vector<std::shared_ptr<TeamData>>& teams) {
    listTeamOffer.clear();
    for (const auto& team : teams) {
        // Null teams are left out, so ShowTeam can read the entry without a test.
        if (team) listTeamOffer.push_back(team);
    }
    if (listTeamOffer.empty()) return OnClickBtnClose();
    // The place survives a new list: index 4 with a list of 3 becomes 2.
    currentTeamIdx = std::clamp(currentTeamIdx, 0, static_cast<int>(listTeamOffer.size()) - 1);
    ShowTeam();
}

void UISocialInviteJoinTeam::ShowTeam() {
    const int count = static_cast<int>(listTeamOffer.size());
    currentData = listTeamOffer[currentTeamIdx];
    // Rich text is off for name and message, so tags in them appear as plain characters.
    txtName->richText = false;
    txtName->SetText(currentData->name);
    txtMsg->richText = false;
    if (currentData->msg.empty()) {
        I18nExtension::SetTextI18n(txtMsg, "Social/invitation_msg");
    } else {
        txtMsg->SetText(currentData->msg);
    }
    imgAvatar->sprite = SocialResouces::GetTeamAvatarSprite(currentData->avatar_id);
    // The arrows vanish at the ends: among 3 teams, index 0 has no previous and index 2 no next,
    // while the count reads from 1 to 3.
    btnNext->SetActive(currentTeamIdx < count - 1);
    btnPrevious->SetActive(currentTeamIdx > 0);
    I18nExtension::SetTextI18n(txtCount, "Social/invite_message_count",
                               {{"CURRENT", currentTeamIdx + 1}, {"TOTAL", count}});
}

void UISocialInviteJoinTeam::Move(int by) {
    // An empty list would give clamp an upper bound of -1, below the lower one, which is
    // undefined.
    if (listTeamOffer.empty()) return;
    currentTeamIdx = std::clamp(currentTeamIdx + by, 0, static_cast<int>(listTeamOffer.size()) - 1);
    ShowTeam();
}

void UISocialInviteJoinTeam::OnClickInfo() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (!currentData) return;
    UIUtils::ShowLoadIndicator(5, {}, {}, {}, true);
    const Ref<UISocialInviteJoinTeam> self = this;
    API::FetchTeamInfo(currentData->id, [self](const std::shared_ptr<TeamData>& team, const auto& members) {
        UIUtils::HideLoadIndicator();
        if (team && members) {
            // The member list is copied into the callback, as the window may open after this
            // answer's data is gone. The details open even if the invitation window was closed
            // meanwhile.
            PopupManager::Instance()->OpenPopupWindows(UIConstants::UITeamDetail,
                                                       [team, list = *members](Ref<UIPopWindows> window) {
                                                           if (const auto detail = window.As<TeamDetailController>()) {
                                                               detail->SetData(team, list, -1);
                                                               detail->HideAllButtons();
                                                           }
                                                       });
            return;
        }
        if (self) TipText::Create(&self->btnInfo->node(), TipDirection::Up, "Social/UNEXPECTED_ERROR_MSG");
    });
}

void UISocialInviteJoinTeam::OnClickAccept() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (!currentData) return;
    // Team mates see the name: a player who has none yet chooses it first, then accepts again.
    if (ProfileManager::NeedShowChangeProfile()) return APILevelSupport::ShowPopupProfile({});
    UIUtils::ShowLoadIndicator(5, {}, {}, {}, true);
    const Ref<UISocialInviteJoinTeam> self = this;
    API::SendRequestJoin(currentData->id, [self](bool success, const std::string& error) {
        UIUtils::HideLoadIndicator();
        if (!success) {
            if (self) TipText::Create(&self->btnAccept->node(), TipDirection::Up, error);
            return;
        }
        SocialManager::needShowNotify = true;
        // The reload that the join asks for decides, whatever events came before it.
        SocialManager::Instance()->LoadTeamDatas(
            [self] {
                // The guild quest is told of the reload whether or not this window still exists.
                if (GuildQuestManager::Instance()) GuildQuestManager::NewTeamDataEvent();
                // A reload that shows no membership leaves the window open with its offers.
                if (self && SocialManager::Instance()->IsJoinTeam()) self->OnJoined();
            },
            true);
    });
}

void UISocialInviteJoinTeam::OnJoined() {
    // Event and reload can both report the same join; a window released or already out of view
    // ends the call here, so the team window is not opened twice.
    if (IsReleased() || !node().IsActiveInTree()) return;
    // Emptied before closing, so that a join does not run the callback meant for an ordinary
    // close.
    onHideCallBack = {};
    Base::OnClickBtnClose();
    // With a team's details on screen, the team window is not opened.
    if (!PopupManager::Instance()->IsActivePopup(UIConstants::UITeamDetail)) UIUtils::OpenSocialPopup();
}

void UISocialInviteJoinTeam::OnClickBtnClose() {
    Base::OnClickBtnClose();
}
