/*
 * Fills two score boards with made-up teams and players. The ranking sample first puts the teams
 * into SocialManager, because its rows carry a team's id but no name, then opens the social popup
 * and hands the rows to its leaderboard page. The high score sample loads its board and fills the
 * member list directly. In both, the data is in place before the list is reloaded, and the sample
 * stops early if there is no board.
 */
#include "drive/sample.h"
#include "server/login/data_login_utils.h"
#include "social/leaderboards/high_score_team_manager.h"
#include "social/leaderboards/leader_board_controller.h"
#include "social/teams/member_data.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_tab_data.h"
#include "social/teams/team_data.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"

namespace {

// The team quest's world ranking with a page of teams, the player's own among them.
const drive::Sample kQuestRanking("Prefabs/UI/Map/social/LeaderBoardPage", [] {
    const char* names[] = {"Copper Pots", "Saucy Spoons", "Night Owls", "Brunch Club", "Crumbs", "Spice Route"};
    for (int id = 1; id <= 6; ++id) {
        // Ids start at 1 and the array at 0, so id 1 is "Copper Pots" and id 6 is "Spice Route".
        SocialManager::dictTeamDatas()[id] =
            std::make_shared<TeamData>(TeamData{.id = id, .name = names[id - 1], .avatar_id = id % 4});
    }
    // A copy of team 2, "Saucy Spoons", so that the joined status does not change the entry in the
    // dictionary. It keeps id 2 and so matches the second row below.
    auto mine = std::make_shared<TeamData>(*SocialManager::dictTeamDatas()[2]);
    mine->join_status = JOIN_TEAM_STATUS::JOINED;
    SocialManager::Instance()->m_teamData = mine;
    UIUtils::OpenSocial(SocialTabData{.tab = SOCIAL_TAB::LEADERBOARD});
    const Ref<SocialController> popup = SocialController::Instance();
    const auto board = popup ? popup->FindPage(SOCIAL_TAB::LEADERBOARD).As<LeaderBoardController>() : nullptr;
    if (!board) return;
    LeaderBoardController::Rows rows;
    for (int id = 1; id <= 6; ++id) {
        auto row = std::make_shared<GuildQuestRankingData>();
        row->team_id = id;
        // Scores fall from 790 for id 1 to 240 for id 6. The rows are thus built in ranking order,
        // and nothing here sorts them.
        row->score = 900 - id * 110;
        row->total_help_coin = id * 3;
        rows.push_back(row);
    }
    board->eventConfig =
        std::make_shared<GuildQuestServerConfig>(GuildQuestServerConfig{.id = 1, .count_by = GuildQuestType::Star_Won});
    // Both lists point to the same row objects, so a change to a row shows in both.
    board->listGlobalData = rows;
    board->currentData = rows;
    board->InitOrReloadScrollView(true);
});

}  // namespace

namespace {

// The team's best coins on the level just played, the player's own row among them.
const drive::Sample kTeamHighScores("Prefabs/UI/GamePlay/Results/HighScoreTeam", [] {
    PopupManager::Instance()->LoadInResources("Prefabs/UI/GamePlay/Results/HighScoreTeam")->SetActive(true);
    const Ref<HighScoreTeamManager> board = HighScoreTeamManager::Instance();
    if (!board) return;
    const char* names[] = {"Kenji", "Chef", "Priya", "Bruno", "Yuna", "Theo"};
    // Emptied first, so that a second run shows six members and not twelve.
    board->ListTeamMember.clear();
    for (int i = 0; i < 6; ++i) {
        // Index 1, "Chef", takes the player's own id; the others get 600 and 602 to 605. Scores
        // fall from 2400 to 850, already in order.
        board->ListTeamMember.push_back(
            std::make_shared<MemberData>(MemberData{.id = i == 1 ? DataLoginUtils::SyncUserId() : 600 + i,
                                                    .name = names[i],
                                                    .avatar_id = i % 4,
                                                    .score = 2400 - i * 310}));
    }
    board->numberPlayer = static_cast<int>(board->ListTeamMember.size());
    // The callback keeps its own copy of board, since the local one is gone once the sample
    // returns, and checks it before each use.
    board->scrollScore->Reload(board->numberPlayer, [board](int index) {
        if (board) board->OnGetItemByIndex(index);
    });
});

}  // namespace
