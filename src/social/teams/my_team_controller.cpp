/*
 * Runs the page of the player's own team: its head, the member list and the panel for managing a
 * member. Init loads the members once, and while a team quest runs the list also waits for the
 * quest's scores, which decide the order. Later openings fetch only the scores again. initTeamData
 * tells the two cases apart, and ResetData clears it so that the next opening loads everything.
 * Taps on rows open or close one shared moderator panel, whose options depend on the roles of both
 * players.
 */
#include "social/teams/my_team_controller.h"

#include "data/config/game_config_manager.h"
#include "data/rules/game_utils.h"
#include "foundation/events/event_manager.h"
#include "server/api/api_handler.h"
#include "server/login/data_login_utils.h"
#include "social/guild_quest/guild_quest_api.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/guild_quest/guild_quest_server_config.h"
#include "social/teams/member_item_controller.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_helper.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/table_social.h"
#include "social/teams/team_moderator_controller.h"
#include "social/teams/team_requests.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(MyTeamController, moderatorPanel, scrollMember, txtMembers, Optional(btnInvite), btnTopTeam, txtName,
                 btnAbout, imgAvatar);

void MyTeamController::Awake() {
    tab = SOCIAL_TAB::MY_TEAM;
    teamDatas = std::make_shared<TeamData>();
}

void MyTeamController::Start() {
    if (btnAbout) btnAbout->onClick.Add(this, &MyTeamController::OnClickBtnAbout);
    if (btnTopTeam) btnTopTeam->onClick.Add(this, &MyTeamController::OnClickBtnTopTeam);
    scrollMember->onPointerDown.Add(this, [this] {
        // The press hides the panel before the row's click arrives, so the click could not tell
        // whose panel was open. With the panel open for member 7, a press stores 7, and the click
        // on 7 then closes it instead of opening it again.
        pressedTarget = moderatorPanel && moderatorPanel->IsActiveSelf() ? moderatorPanel->targetUserId : 0;
        HideModeratorPanel();
    });
    scrollMember->onBeginDrag.Add(this, [this] { HideModeratorPanel(); });
    scrollMember->onDrag.Add(this, [this] { HideModeratorPanel(); });
    EventManager::onUserChangeProfile.Add(this, [this] { ResetData(); });
    EventManager::onAcceptItemResultEvent.Add(this, [this](const std::shared_ptr<MessageData>&, bool) { ResetInit(); });
}

void MyTeamController::OnOpenTab(const std::shared_ptr<TeamData>&) {
    Init();
}

void MyTeamController::Tip(const std::string& term) {
    TipText::Create(&scrollMember->node(), TipDirection::Up, term);
}

void MyTeamController::Init() {
    HideModeratorPanel();
    // Until a joined team is known, the manager's data fills the head at once, without waiting for
    // the request below.
    if (!teamDatas || teamDatas->join_status == JOIN_TEAM_STATUS::NONE) {
        if (const auto mine = SocialManager::GetMyTeamData()) teamDatas = mine;
        UpdateUI();
    }
    // Members already loaded are kept; only their quest scores are renewed.
    if (initTeamData) return ForceUpdateScoreEvent();
    if (!GameUtils::HasInternet()) return Tip("Social/DONT_HAVE_INTERNET_CONNECTION");
    const auto mine = SocialManager::GetMyTeamData();
    // A player without a team has nothing to load, so this ends without a tip.
    if (!mine) return;
    // Copied now, because the reply is compared with the team the player has by then.
    const int teamId = mine->id;
    UIUtils::ShowLoadIndicator(SocialController::LOAD_LIST_INDICATOR_TIME, {}, scrollMember->node().Position(), {},
                               true);
    const Ref<MyTeamController> self = this;
    APIHandler::SendPost(
        APITeamGetInfo(teamId),
        [self, teamId](const std::shared_ptr<APIResultBase>& result) {
            const auto* info = dynamic_cast<const APITeamGetInfoResult*>(result.get());
            if (!info || !info->IsSucessRequest()) return UIUtils::HideLoadIndicator();
            if (!info->memberDatas) return;
            // A reply for the team the player has left would put its members under the new one.
            const auto now = SocialManager::GetMyTeamData();
            if (!self || !now || now->id != teamId) return UIUtils::HideLoadIndicator();
            self->ShowMembers(info->teamDatas, *info->memberDatas);
        },
        [self](int64_t, const std::string&) {
            UIUtils::HideLoadIndicator();
            if (self) self->Tip("Social/UNEXPECTED_ERROR_MSG");
        });
}

void MyTeamController::ShowMembers(const std::shared_ptr<TeamData>& team,
                                   std::vector<std::shared_ptr<MemberData>> members) {
    memberDatas = std::move(members);
    // A reply may bring members but no team; the head then keeps the data it had.
    if (team) teamDatas = team;
    // Without a quest there are no scores to wait for, so the list is drawn straight away in the
    // server's order.
    if (!GuildQuestManager::currentGuildQuest) {
        UIUtils::HideLoadIndicator();
        ShowList();
        UpdateUI();
        initTeamData = true;
        return;
    }
    // The list waits for the quest's scores, and counts as shown only once they came.
    const Ref<MyTeamController> self = this;
    GuildQuestAPI::GetLeaderBoardMember(GuildQuestManager::currentGuildQuest->id,
                                        [self](const std::optional<GuildQuestRows>& rows, const auto&) {
                                            if (!self) return;
                                            UIUtils::HideLoadIndicator();
                                            // Failed scores count as an empty board: the members
                                            // still appear, and the page counts as loaded. The
                                            // next opening tries the scores again through
                                            // ForceUpdateScoreEvent.
                                            self->MergeScores(rows ? *rows : GuildQuestRows{});
                                            self->UpdateUI();
                                            self->initTeamData = true;
                                        });
}

// The members by their quest score, then by help given; equals keep their order.
void MyTeamController::MergeScores(const GuildQuestRows& rows) {
    for (const auto& member : memberDatas) {
        if (!member) continue;
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r && r->user_id == member->id; });
        if (row == rows.end()) continue;
        // The row uses rankingData for the points it shows, while event_score serves the sorting
        // below, so both are set together.
        member->rankingData = *row;
        member->event_score = (*row)->score;
    }
    // For example, scores 10, 30 and 10 with help 5, 0 and 9 come out as 30, then the 10 with help
    // 9, then the 10 with help 5.
    std::stable_sort(memberDatas.begin(), memberDatas.end(), [](const auto& a, const auto& b) {
        // Empty entries go to the end. Two of them compare as equal, which the sort needs for a
        // consistent order.
        if (!a || !b) return static_cast<bool>(a);
        if (a->event_score != b->event_score) return a->event_score > b->event_score;
        return a->help_point() > b->help_point();
    });
    // Redrawn after each sort, because a row's index is also the place and medal it shows.
    ShowList();
}

// The members' scores of the running team quest, fetched again.
void MyTeamController::ForceUpdateScoreEvent() {
    // Does nothing until the first load has finished, as there would be no members to attach
    // scores to.
    if (!initTeamData || memberDatas.empty() || !GuildQuestManager::currentGuildQuest) return;
    const Ref<MyTeamController> self = this;
    GuildQuestAPI::GetLeaderBoardMember(GuildQuestManager::currentGuildQuest->id,
                                        [self](const std::optional<GuildQuestRows>& rows, const auto&) {
                                            if (self) self->MergeScores(rows ? *rows : GuildQuestRows{});
                                        });
}

void MyTeamController::ResetData() {
    initTeamData = false;
    // A new object, not a cleared one: the old one may be the very object that SocialManager
    // handed out in Init.
    teamDatas = std::make_shared<TeamData>();
    memberDatas.clear();
    // A list that was never filled needs no emptying.
    if (initScrollView) ShowList();
}

void MyTeamController::HideModeratorPanel() {
    if (moderatorPanel) moderatorPanel->SetActive(false);
}

void MyTeamController::UpdateUI() {
    // Members loaded so far against the limit from the configuration, so an emptied page counts 0.
    txtMembers->SetText(
        Format("{}/{}", memberDatas.size(), GameConfigManager::Instance()->tableSocial->totalMemberInTeam));
    // The count above needs no team data, but name and picture do.
    if (!teamDatas) return;
    txtName->richText = false;
    txtName->SetText(teamDatas->name);
    imgAvatar->sprite = SocialResouces::GetTeamAvatarSprite(teamDatas->avatar_id);
}

void MyTeamController::ShowList() {
    const Ref<MyTeamController> self = this;
    scrollMember->Reload(static_cast<int>(memberDatas.size()), [self](int index) {
        if (self) self->BuildRow(index);
    });
    initScrollView = true;
}

void MyTeamController::BuildRow(int index) {
    // An index outside the members, or an empty entry, produces no row.
    if (index < 0 || index >= static_cast<int>(memberDatas.size()) || !memberDatas[index]) return;
    const auto& member = memberDatas[index];
    const Ref<MemberItemController> row = scrollMember->NewItem<MemberItemController>("member_item");
    const bool leader = teamDatas && member->id == teamDatas->owner_id;
    const Ref<MyTeamController> self = this;
    // The index doubles as the rank, which is why the members must be in order before the list is
    // drawn.
    row->Init(member, index, leader, member->member_role == 1);
    // The click holds the member itself, so it still means the same player after memberDatas has
    // been sorted or replaced.
    row->SetClickAction([self, index, member] {
        if (!self) return;
        const Ref<ListItem> shown = self->scrollMember->ShownItem(index);
        // If the row is no longer among those shown, the panel is placed at the page's own
        // position.
        self->OnClickMember(member, shown ? shown->node().Position() : self->node().Position());
    });
}

void MyTeamController::OnClickMember(const std::shared_ptr<MemberData>& member, Vec2 rowPosition) {
    if (!member || !moderatorPanel) return;
    // An open panel names its target directly; otherwise the press handler's note is used. Taking
    // it also resets it to 0, so one press affects one click only.
    const int shown = moderatorPanel->IsActiveSelf() ? moderatorPanel->targetUserId : std::exchange(pressedTarget, 0);
    if (shown == member->id) return HideModeratorPanel();
    const int me = DataLoginUtils::SyncUserId();
    const bool owner = teamDatas && teamDatas->owner_id == me;
    const bool canManage = owner || SocialManager::Instance()->IsModerator();
    // Only the owner and moderators get the panel, and not for their own row. For others a click
    // merely closes what is open.
    if (!canManage || member->id == me) return HideModeratorPanel();

    // Counted over the loaded members; the owner's options below change once there are two
    // moderators.
    const int moderators = SocialHelper::CountAllModerator(&memberDatas);
    const bool targetModerator = member->member_role == 1;
    const bool targetOwner = teamDatas && member->id == teamDatas->owner_id;
    moderatorPanel->InitParent(this);
    moderatorPanel->SetActive(true);
    moderatorPanel->SetPos(rowPosition);
    moderatorPanel->Init(me, teamDatas ? teamDatas->id : 0, member->id, member->name);
    // The owner may remove anyone else, a moderator only plain members: neither the owner nor a
    // fellow moderator.
    const bool remove = owner || (!targetOwner && !targetModerator);
    // The first three flags are the owner's alone, and exactly one of them is set. An owner on a
    // plain member with two moderators in the team gives false, true, false, true, false. A
    // moderator on another moderator gives false four times and then true.
    moderatorPanel->SetUi(owner && !targetModerator && moderators < 2, owner && !targetModerator && moderators >= 2,
                          owner && targetModerator, remove, !remove);
}

void MyTeamController::OnClickBtnAbout() {
    // The social popup is hidden first; the callback handed to the About window leads back to this
    // tab.
    if (const Ref<SocialController> popup = SocialController::Instance()) popup->HideBack();
    PopupManager::Open(UIConstants::UITeamAbout, teamDatas, [] { UIUtils::OpenSocial(SOCIAL_TAB::MY_TEAM); });
}

void MyTeamController::OnClickBtnTopTeam() {
    // Refused while offline, before anything opens.
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    PopupManager::Open(UIConstants::UISocialFriend);
}
