/*
 * Shows the player's team page, the about and edit windows, a list of invitations and a single
 * invitation. OwnTeam makes the player the owner of a sample team and leaves it in SocialManager,
 * so the samples that need a team call it before they open anything. The list of invitations
 * builds three teams of its own instead. Pages and windows that take data get it after opening,
 * and only if they are found.
 */
#include "drive/sample.h"
#include "drive/samples/sample_team.h"
#include "server/login/data_login_utils.h"
#include "social/teams/member_data.h"
#include "social/teams/my_team_controller.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_tab_data.h"
#include "social/teams/team_data.h"
#include "social/teams/ui_invite_join_team_msg.h"
#include "social/teams/ui_social_invite_join_team.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// The player owns a team of six, one of them a moderator.
std::shared_ptr<TeamData> OwnTeam() {
    // SampleTeam makes a new object on each call, so the changes below stay out of other samples.
    auto team = drive::SampleTeam();
    team->member = 6;
    team->owner_id = DataLoginUtils::SyncUserId();
    team->join_status = JOIN_TEAM_STATUS::JOINED;
    // The manager and the caller share this one object, so a change made through either is seen by
    // both.
    SocialManager::Instance()->m_teamData = team;
    return team;
}

std::vector<std::shared_ptr<MemberData>> Members() {
    // The first member has the player's id, the same that OwnTeam stores as owner_id; the two must
    // agree for the player to appear as owner. The third name holds markup, which shows how the
    // page treats tags in a name.
    const std::pair<const char*, int> names[] = {{"Chef", DataLoginUtils::SyncUserId()},
                                                 {"Kenji", 41},
                                                 {"<color=red>Priya</color>", 42},
                                                 {"Bruno", 43},
                                                 {"Yuna", 44},
                                                 {"Theo", 45}};
    std::vector<std::shared_ptr<MemberData>> members;
    for (const auto& [name, id] : names) {
        auto member = std::make_shared<MemberData>();
        member->id = id;
        member->name = name;
        // The numbers are derived from the id, so they vary between members yet stay the same on
        // each run: id 41 gives 71 stars, 6 heart points and avatar 1.
        member->star = 30 + id % 50;
        member->heart_point = id % 7;
        // Only Kenji gets role 1. The player keeps 0 too, as ownership is recorded in the team and
        // not in the role.
        member->member_role = id == 41 ? 1 : 0;
        member->avatar_id = id % 4;
        members.push_back(member);
    }
    return members;
}

const drive::Sample kMyTeam("Prefabs/UI/Map/social/MyTeamPage", [] {
    const auto team = OwnTeam();
    UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::MY_TEAM});
    // The page is looked up inside the popup, so this has to follow OpenSocial.
    if (const Ref<SocialController> popup = SocialController::Instance()) {
        if (const auto page = popup->FindPage(SOCIAL_TAB::MY_TEAM).As<MyTeamController>()) {
            page->ShowMembers(team, Members());
        }
    }
});

const drive::Sample kAbout(UIConstants::UITeamAbout, [] {
    // The result is not needed: the window is opened without arguments, and the team is already in
    // SocialManager.
    OwnTeam();
    PopupManager::Open(UIConstants::UITeamAbout);
});

const drive::Sample kEdit(UIConstants::UITeamEdit, [] { PopupManager::Open(UIConstants::UITeamEdit, OwnTeam()); });

const drive::Sample kInvites(UIConstants::UISocialInvite, [] {
    std::vector<std::shared_ptr<TeamData>> teams;
    const char* names[] = {"Spoon Club", "Night <b>Owls</b>", "Pan Pals"};
    for (int i = 0; i < 3; ++i) {
        auto team = std::make_shared<TeamData>();
        team->id = 600 + i;
        team->name = names[i];
        team->avatar_id = i * 3;
        // The middle team has an empty message, so the list is seen with and without one.
        team->msg = i == 1 ? "" : "We need a chef like you! Come and help us win the weekly event.";
        teams.push_back(team);
    }
    if (const auto window = PopupManager::Open<UISocialInviteJoinTeam>(UIConstants::UISocialInvite)) {
        window->Init(teams);
    }
});

const drive::Sample kInviteMsg(UIConstants::UIInviteJoinTeamMsg, [] {
    const auto team = OwnTeam();
    if (const auto window = PopupManager::Open<UIInviteJoinTeamMsg>(UIConstants::UIInviteJoinTeamMsg)) {
        // The callback drops the answer it is given.
        window->Init(team, 77, [](bool) {});
    }
});

}  // namespace
