/*
 * Shows one team with its members and handles joining it or withdrawing a request. Data enters
 * through `SetData`, which draws the team, chooses the buttons and fills the list. A join or
 * cancel goes to the server and is followed by a forced load of the player's teams. The window
 * listens for the team data event, on which it chooses its buttons again and, once the player has
 * joined, gives way to the team popup. `SocialManager::needShowNotify` links a sent request to the
 * single notice about it.
 */
#include "social/teams/team_detail_controller.h"

#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "foundation/events/event_manager.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "social/guild_quest/guild_quest_button_controller.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/profile/profile_controller.h"
#include "social/profile/profile_manager.h"
#include "social/teams/member_item_controller.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/table_social.h"
#include "social/teams/team_requests.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/message_box/message_box_data.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(TeamDetailController, scrollMembers, flyText, imgLeague, txtLeague, btnLeague, leagueInfor, leagueRoot,
                 btnJoin, txtJoin, txtJoinDis, spriteButtonEnable, spriteButtonDisable, btnCancel, imgAvatar, txtName,
                 txtDes, txtMembers, txtType, txtScores, txtRequireStars, txtHelpHeart);

namespace {

// Read from the table at each call, so the shown limit and the join check use the same number.
int Capacity() {
    return GameConfigManager::Instance()->tableSocial->totalMemberInTeam;
}

}  // namespace

Ref<TeamDetailController> TeamDetailController::Open(const std::shared_ptr<TeamData>& team,
                                                     const std::vector<std::shared_ptr<MemberData>>& members,
                                                     Action onClosed) {
    // The window is opened first and filled afterwards, so it has its data only if the opening
    // gave a window.
    const auto window = PopupManager::Open<TeamDetailController>(UIConstants::UITeamDetail, {}, onClosed);
    if (window) window->SetData(team, members, -1);
    return window;
}

void TeamDetailController::FetchAndOpen(int teamId, Ref<Node> anchor, OpenFetched open) {
    // Without an anchor the request still goes out, but shows no indicator here and no tip on
    // refusal.
    if (anchor) UIUtils::ShowLoadIndicator(5, {}, anchor->Position(), {}, true);
    APIHandler::SendPost(APITeamGetInfo(teamId), [anchor, open](const std::shared_ptr<APIResultBase>& result) {
        UIUtils::HideLoadIndicator();
        const auto* info = dynamic_cast<const APITeamGetInfoResult*>(result.get());
        // A null or unexpected result ends here without a word.
        if (!info) return;
        if (info->IsSucessRequest()) {
            // A yes without its members still shows the team; one without a team has nothing to show.
            if (info->teamDatas)
                open(info->teamDatas,
                     info->memberDatas ? *info->memberDatas : std::vector<std::shared_ptr<MemberData>>{});
            return;
        }
        // The anchor is tested again, as it may have gone while the request ran.
        if (anchor) TipText::Create(anchor, TipDirection::Up, info->msg, {.timeFly = 1});
    });
}

void TeamDetailController::Awake() {
    Base::Awake();
    if (btnJoin) btnJoin->onClick.Add(this, &TeamDetailController::OnClickJoin);
    if (btnCancel) btnCancel->onClick.Add(this, &TeamDetailController::OnClickCancel);
    // Each press flips the league details between shown and hidden.
    if (btnLeague) btnLeague->onClick.Add(this, [this] { leagueInfor->SetActive(!leagueInfor->IsActiveSelf()); });
    // Whether the request was accepted or rejected makes no difference here: both call for a
    // forced load.
    EventManager::onAcceptOrRejectEvent.Add(this, [](bool) {
        if (GameUtils::HasInternet()) SocialManager::Instance()->LoadTeamDatas(nullptr, true);
    });
    EventManager::onTeamDataEvent.Add(
        this, [this](const std::shared_ptr<TeamData>&, const std::shared_ptr<TeamData>&) { OnTeamDataChanged(); });
}

// False when the player has no team or this window has no data yet.
bool TeamDetailController::IsOwnTeam() const {
    const auto mine = SocialManager::GetMyTeamData();
    return mine && teamData && mine->id == teamData->id;
}

// The two halves are independent: a null team leaves the shown team alone, and an empty member
// list leaves the current rows alone.
void TeamDetailController::SetData(const std::shared_ptr<TeamData>& team,
                                   const std::vector<std::shared_ptr<MemberData>>& members, int) {
    if (team) {
        teamData = team;
        UpdateUi();
        NeedCheckJoinTeam();
        // Looking at one's own team is not counted as a view.
        if (!IsOwnTeam()) GameAnalyticManager::TrackEvent("TeamView", {{"team_id", team->id}});
    }
    if (members.empty()) return;
    // Two lists are kept: this one is handed on when the window is reopened after a profile
    // change, the other feeds the rows. Both start in the order received.
    memberDatas = members;
    sortedMemberDatas = members;
    const Ref<TeamDetailController> self = this;
    scrollMembers->Reload(
        static_cast<int>(sortedMemberDatas.size()),
        [self](int index) {
            // Rows are built on demand, so the index is checked against the list as it is at that
            // moment, not as it was when the list was loaded.
            if (!self || index < 0 || index >= static_cast<int>(self->sortedMemberDatas.size())) return;
            const auto& member = self->sortedMemberDatas[index];
            const auto row = self->scrollMembers->NewItem<MemberItemController>("member_item");
            // The leader is found by matching the owner's id, apart from the member's role, which
            // is passed separately.
            const bool leader = member && self->teamData && member->id == self->teamData->owner_id;
            row->Init(member, index, leader, member && member->member_role == 1);
        },
        true);
}

// Draws from `teamData` alone; the buttons are chosen separately in `NeedCheckJoinTeam`.
void TeamDetailController::UpdateUi() {
    if (!teamData) return;
    txtType.txtEnd->SetTerm(teamData->type == TEAM_TYPE::CLOSED ? "Social/TEAM_TYPE_PRIVATE"
                                                                : "Social/TEAM_TYPE_PUBLIC");
    txtScores.txtEnd->SetText(Strings::ToString(teamData->score));
    txtRequireStars.txtEnd->SetText(Strings::ToString(teamData->require_star));
    txtHelpHeart.txtEnd->SetText(Strings::ToString(teamData->GetTotalAssistPoints()));
    txtMembers->SetText(Format("{}/{}", teamData->member, Capacity()));
    imgAvatar->sprite = SocialResouces::GetTeamAvatarSprite(teamData->avatar_id);
    // The name and the description are the founder's own words: shown as typed, never as markup.
    txtName->richText = false;
    txtDes->richText = false;
    txtName->SetText(teamData->name);
    txtDes->SetText(teamData->description);
    imgLeague->sprite = SocialResouces::GetLeagueSprite(teamData->league_id);
    // Only leagues 0 to 6 are used for the term; 7 or -1 falls back to 0 and gives
    // "Event/ev_gq_group0".
    const int league = teamData->league_id >= 0 && teamData->league_id <= 6 ? teamData->league_id : 0;
    txtLeague->SetTerm("Event/ev_gq_group" + Strings::ToString(league));
    for (TextDot* row : {&txtType, &txtScores, &txtRequireStars, &txtHelpHeart}) row->UpdateUI();
}

void TeamDetailController::HideAllButtons() {
    btnJoin->SetActive(false);
    btnCancel->SetActive(false);
}

// Chooses between join and cancel. With no team record the player gets join and nothing else is
// examined. With a record for another team, join stays visible too, because the pending and joined
// states count only for the team on display.
void TeamDetailController::NeedCheckJoinTeam() {
    if (!teamData) return;
    const auto mine = SocialManager::GetMyTeamData();
    if (!mine) {
        btnJoin->SetActive(true);
        btnCancel->SetActive(false);
        return;
    }
    const bool own = IsOwnTeam();
    const bool pending = own && mine->join_status == JOIN_TEAM_STATUS::WAITTING_FOR_ACCEPTION;
    const bool joined = own && mine->join_status == JOIN_TEAM_STATUS::JOINED;
    btnJoin->SetActive(!pending && !joined);
    // With a limit of 50, a team of 49 has room and one of 50 does not. A full team changes only
    // the look of the button; a press still answers with the reason.
    const bool room = teamData->member < Capacity();
    if (const Ref<Image> image = btnJoin->GetComponent<Image>()) {
        const Sprite look = room ? spriteButtonEnable : spriteButtonDisable;
        // An unset sprite leaves the button's present image in place.
        if (look) image->sprite = look;
    }
    txtJoin->SetActive(room);
    txtJoinDis->SetActive(!room);
    btnCancel->SetActive(pending);
    // The flag is raised by a successful join request and lowered here, so the notice of a pending
    // request appears once and not at every check.
    if (!SocialManager::needShowNotify || !pending) return;
    SocialManager::needShowNotify = false;
    // The node is captured by itself, so the callback does not depend on the window.
    const Ref<Node> at = flyText;
    SocialManager::HasGiftBoxJoinTeam(mine, [at] {
        TipText::Create(at, TipDirection::Up, "Social/request_to_close_team_sent", {.textWidth = 400, .timeFly = 2});
    });
}

// While the player has not joined, only the buttons change. Once they have, the window closes and
// the team popup follows.
void TeamDetailController::OnTeamDataChanged() {
    NeedCheckJoinTeam();
    const auto mine = SocialManager::GetMyTeamData();
    if (!mine || mine->join_status != JOIN_TEAM_STATUS::JOINED) return;
    // Cleared before hiding, so the opener's callback does not compete with the popup opened next.
    onHideCallBack = {};
    OnHide();
    // A player who still has to change their profile is sent there first, and the team popup opens
    // when the profile closes.
    if (!ProfileManager::NeedShowChangeProfile()) return UIUtils::OpenSocialPopup();
    if (const Ref<SocialController> popup = SocialController::Instance()) {
        // Only a popup that is showing is put away, to make room for the profile.
        if (popup->IsActiveSelf()) popup->HideBack();
    }
    const auto profile =
        PopupManager::Open<ProfileController>(UIConstants::UIUserProfile, {}, [] { UIUtils::OpenSocialPopup(); });
    if (profile) {
        profile->LockUi();
        profile->SetAutoPopup();
    }
}

void TeamDetailController::ShowButtonTip(const Ref<Button>& button, const std::string& term) {
    // Disabled until the tip ends, so repeated taps cannot stack tips.
    button->SetInteractable(false);
    TipText::Create(button->node(), TipDirection::Up, term, {.onEnd = [button] {
                        if (button) button->SetInteractable(true);
                    }});
}

// Checks in order: a team to join, a connection, enough stars, a free place, a finished profile.
// The first that fails ends the attempt, so the player sees one reason at a time.
void TeamDetailController::OnClickJoin() {
    if (!teamData) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    // Having exactly the required number is enough: with 20 needed, 19 stars are refused and 20
    // pass.
    if (DataManager::GetDataCurrency()->TotalStars() < teamData->require_star) {
        return ShowButtonTip(btnJoin, "Social/TipText_dont_have_star");
    }
    if (teamData->member >= Capacity()) return ShowButtonTip(btnJoin, "Social/this_team_is_full_msg");
    if (ProfileManager::NeedShowChangeProfile()) {
        const Ref<TeamDetailController> self = this;
        TipText::Create(btnJoin->node(), TipDirection::Up, "Social/you_must_change_your_name", {.onEnd = [self] {
                            if (!self) return;
                            // Taken out before hiding, so it does not run now but travels on to
                            // the window opened after the profile.
                            const Action later = std::exchange(self->onHideCallBack, Action());
                            // The team and members are copied out of the window, because the
                            // callback that reopens it may run when this one is gone.
                            const auto team = self->teamData;
                            const auto members = self->memberDatas;
                            self->OnHide();
                            const auto profile = PopupManager::Open<ProfileController>(
                                UIConstants::UIUserProfile, {}, [team, members, later] { Open(team, members, later); });
                            if (profile) {
                                profile->LockUi();
                                profile->SetAutoPopup();
                            }
                        }});
        return;
    }
    if (const Ref<GuildQuestButtonController> quest = GuildQuestButtonController::Instance()) quest->UpdateButton();
    // A player without a team joins at once; one who has a team is first asked about leaving it.
    if (!SocialManager::Instance()->IsJoinTeam()) return SendJoin();
    const Ref<TeamDetailController> self = this;
    UIUtils::ShowMsgBox({.title = "UIPopup/team_quest_join_team_title",
                         .message = "Social/leave_team_msg",
                         .yesText = "btn_yes",
                         .noText = "btn_no",
                         .chooseYes = [self] {
                             if (self) self->SendJoin();
                         }});
}

// Expects `teamData` to be set, which `OnClickJoin` checks before coming here.
void TeamDetailController::SendJoin() {
    UIUtils::ShowLoadIndicator(SocialController::LOAD_LIST_INDICATOR_TIME, {}, scrollMembers->node().Position(), {},
                               true);
    const Ref<TeamDetailController> self = this;
    // Kept apart from the window, so the event below can be tracked even if the window has closed.
    const int teamId = teamData->id;
    APIHandler::SendPost(APITeamJoin(teamId), [self, teamId](const std::shared_ptr<APIResultBase>& result) {
        UIUtils::HideLoadIndicator();
        const auto* joined = dynamic_cast<const APITeamJoinResult*>(result.get());
        // An answer of no usable kind is treated as a lost connection; a refusal below shows the
        // server's own words.
        if (!joined) return UIUtils::NoInternetNotice();
        if (!joined->IsSucessRequest()) {
            if (self) TipText::Create(self->btnJoin->node(), TipDirection::Up, joined->msg);
            return;
        }
        // Raised before the load, so that a button check set off by the new data already finds it.
        SocialManager::needShowNotify = true;
        SocialManager::Instance()->LoadTeamDatas(
            [] {
                if (GuildQuestManager::Instance()) GuildQuestManager::NewTeamDataEvent();
            },
            true);
        GameAnalyticManager::TrackEvent("TeamJoin", {{"user_id", DataLoginUtils::SyncUserId()}, {"team_id", teamId}});
    });
}

// Withdraws a pending request. The buttons change only after the server agrees and the teams are
// loaded again, so cancel stays until then.
void TeamDetailController::OnClickCancel() {
    if (!teamData) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    UIUtils::ShowLoadIndicator(SocialController::LOAD_INDICATOR_TIME, {}, scrollMembers->node().Position(), {}, true);
    const Ref<TeamDetailController> self = this;
    // Shared by a refused request and one that failed on the way, so both give the same tip.
    const auto failed = [self] {
        if (self) TipText::Create(self->btnCancel->node(), TipDirection::Up, "Social/UNEXPECTED_ERROR_MSG");
    };
    APIHandler::SendPost(
        APITeamCancel(teamData->id),
        [self, failed](const std::shared_ptr<APIResultBase>& result) {
            if (!result || !result->IsSucessRequest()) return failed();
            UIUtils::HideLoadIndicator();
            SocialManager::Instance()->LoadTeamDatas(
                [self] {
                    // The window may have closed during the load, so it is tested before its
                    // buttons are chosen anew.
                    if (self) self->NeedCheckJoinTeam();
                },
                true);
        },
        [failed](int64_t, const std::string&) { failed(); });
}
