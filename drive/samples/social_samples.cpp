/*
 * Registers samples that open the social popups with made-up teams and members. Each callback
 * builds its data when the sample runs, opens the popup and then hands the data over.
 * VisitedTeam() supplies the base team, and the list samples call it again for each row and
 * overwrite the fields that should differ. Apart from the team creation form and the team detail,
 * the samples fill the popup through the pointer that opening it returned, so they do nothing more
 * if that pointer is null.
 */
#include "drive/sample.h"
#include "drive/samples/sample_team.h"
#include "social/teams/member_data.h"
#include "social/teams/social_avatar_controller.h"
#include "social/teams/social_tab_data.h"
#include "social/teams/team_data.h"
#include "social/teams/team_detail_controller.h"
#include "social/teams/team_search_controller.h"
#include "social/teams/ui_social_top_team.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"

namespace {

// The team as another player sees it, with markup in its name and a longer description.
std::shared_ptr<TeamData> VisitedTeam() {
    auto team = drive::SampleTeam();
    team->name = "Saucy <b>Spoons</b>";
    team->description = "We cook every day and answer every request for lives. Friendly chat, no rush.";
    team->member = 18;
    team->total_help_coin = 35;
    team->league_id = 3;
    // Matches Margot's id in SampleMembers(), so the owner is found among the members that the
    // detail window gets.
    team->owner_id = 40;
    return team;
}

// The other fields are derived from the id, so each member's numbers are predictable: Kenji, id
// 41, gets 71 stars, 3 heart points and avatar 1. He is also the one member with role 1.
std::vector<std::shared_ptr<MemberData>> SampleMembers() {
    const std::pair<const char*, int> names[] = {{"Margot", 40}, {"Kenji", 41}, {"<color=red>Priya</color>", 42},
                                                 {"Bruno", 43},  {"Yuna", 44},  {"Theo", 45}};
    std::vector<std::shared_ptr<MemberData>> members;
    for (const auto& [name, id] : names) {
        auto member = std::make_shared<MemberData>();
        member->id = id;
        member->name = name;
        member->star = 30 + id;
        member->heart_point = id - 38;
        member->member_role = id == 41 ? 1 : 0;
        member->avatar_id = id % 4;
        members.push_back(member);
    }
    return members;
}

const drive::Sample kSocial(UIConstants::UISocial, [] {
    auto form = std::make_shared<TeamData>();
    form->random_avatar = 1;
    UIUtils::OpenSocial(SocialTabData{.data = form, .tab = SOCIAL_TAB::CREATE_TEAM});
});

const drive::Sample kTeamDetail(UIConstants::UITeamDetail,
                                [] { TeamDetailController::Open(VisitedTeam(), SampleMembers()); });

const drive::Sample kAvatar(UIConstants::UISocialAvatar, [] {
    if (const auto picker = PopupManager::Open<SocialAvatarController>(UIConstants::UISocialAvatar, VisitedTeam())) {
        picker->InitData(true);
    }
});

const drive::Sample kSearch(UIConstants::UITeamSearch, [] {
    const auto search = PopupManager::Open<TeamSearchController>(UIConstants::UITeamSearch);
    if (!search) return;
    search->inputName->SetText("Spoon");
    std::vector<std::shared_ptr<TeamData>> teams;
    const char* names[] = {"Spoon Club", "Silver Spoons", "Greasy <i>Spoon</i>", "Spoonful", "Wooden Spoon"};
    // Members fall from 50 to 14 and scores from 9000 to 3800. Every turn needs a team of its own,
    // because the list holds shared pointers and a reused one would show the last values in all
    // rows.
    for (int i = 0; i < 5; ++i) {
        auto team = VisitedTeam();
        team->id = 500 + i;
        team->name = names[i];
        team->avatar_id = i * 2;
        team->member = 50 - i * 9;
        team->score = 9000 - i * 1300;
        teams.push_back(team);
    }
    search->ShowResults(teams);
});

// The world's best teams, the first page of them.
const drive::Sample kTopTeams(UIConstants::UISocialTopTeam, [] {
    const auto top = PopupManager::Open<UISocialTopTeam>(UIConstants::UISocialTopTeam);
    if (!top) return;
    const char* names[] = {"Golden Crust", "Night Owls", "Copper Pots", "Saucy Spoons", "Brunch Club", "Spice Route"};
    std::vector<std::shared_ptr<TeamData>> teams;
    // Scores fall by 7300 a row, from 98000 to 61500, and the avatars run 0, 1, 2, 3, 0, 1.
    for (int i = 0; i < 6; ++i) {
        auto team = VisitedTeam();
        team->id = 700 + i;
        team->name = names[i];
        team->avatar_id = i % 4;
        team->member = 50 - i * 4;
        team->score = 98000 - i * 7300;
        teams.push_back(team);
    }
    // Init() takes no teams, so the list and the tab have to be in the window's fields before it
    // is called.
    top->listGlobalData = teams;
    top->isGlobalTab = true;
    top->Init(true);
});

}  // namespace
