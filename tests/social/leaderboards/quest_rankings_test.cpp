#include "engine/render/camera.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "social/leaderboards/leader_board_controller.h"
#include "social/leaderboards/top_team_quest_item.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_data.h"
#include "ui/facade/ui_utils.h"

namespace {

constexpr const char* kWorld = "/apix/team_quest_get_leaderboard_top_team_by_page";
constexpr const char* kCountry = "/apix/team_quest_get_leaderboard_top_team_by_country_by_page";
constexpr const char* kEvent = R"({"id":9,"time_to":"2030/01/01 00:00:00","count_by":3,"status":1})";

// Rows of (team, score, help).
std::string Page(std::vector<std::tuple<int, int, int>> rows, bool withEvent = true) {
    Json list = Json::MakeArray();
    for (const auto& [team, score, help] : rows) {
        list.Append(Json{{"team_id", team}, {"score", score}, {"rank", 99}, {"total_help_coin", help}});
    }
    Json data{{"leaderboard", list}};
    if (withEvent) data["event"] = Json::Parse(kEvent);
    return WriteJson(Json{{"status", 0}, {"data", data}});
}

class QuestRankings : public OnlineTest {
protected:
    QuestRankings() {
        DataLoginUtils::SetSyncUserId(40);
        for (int id : {1, 2, 3, 4, 5}) {
            SocialManager::dictTeamDatas()[id] =
                std::make_shared<TeamData>(TeamData{.id = id, .name = Format("Team {}", id)});
        }
    }

    Ref<LeaderBoardController> Open() {
        UIUtils::OpenSocial(SOCIAL_TAB::LEADERBOARD);
        Settle();
        RunFor(1);
        return SocialController::Instance()->FindPage(SOCIAL_TAB::LEADERBOARD).As<LeaderBoardController>();
    }

    static std::vector<int> Teams(const LeaderBoardController& board) {
        std::vector<int> ids;
        if (board.currentData) {
            for (const auto& row : *board.currentData) ids.push_back(row->team_id);
        }
        return ids;
    }
};

}  // namespace

// The device sorts by quest score, then by help; further pages merge into the whole and sort again, and the page
// counter moves only with a page that came.
TEST_F(QuestRankings, PagesMergeAndSortOnTheDevice) {
    Reply(kWorld, Page({{1, 50, 0}, {2, 80, 1}, {3, 80, 5}}));
    const Ref<LeaderBoardController> board = Open();
    ASSERT_TRUE(board);
    EXPECT_EQ(Teams(*board), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(board->eventConfig->id, 9);
    const auto top = board->scrollView->ShownItem(0)->GetComponent<TopTeamQuestItem>();
    EXPECT_EQ(top->txtName->GetText(), "Team 3");
    EXPECT_FALSE(top->txtRank->IsActiveSelf()) << "the first three show medals";

    Reply(kWorld, Page({{4, 90, 0}, {5, 10, 0}}));
    board->pager->SetStatus(LoadingTipStatus::WaitLoad);
    board->LoadMoreGlobal();
    RunFor(1);
    EXPECT_EQ(Teams(*board), (std::vector<int>{4, 3, 2, 1, 5}));
    EXPECT_EQ(board->globalDataPage, 1);
    EXPECT_EQ(board->pager->Status(), LoadingTipStatus::None);
    EXPECT_EQ(RequestsTo(kWorld).back().Field("page"), "1");

    Reply(kWorld, Page({}));
    board->pager->SetStatus(LoadingTipStatus::WaitLoad);
    board->LoadMoreGlobal();
    RunFor(1);
    EXPECT_EQ(board->globalDataPage, 1);
    EXPECT_EQ(board->pager->Status(), LoadingTipStatus::None);

    // The country board is its own, asked with the player's country.
    Reply(kCountry, Page({{2, 5, 0}}));
    board->OnClickBtnCountry();
    RunFor(1);
    EXPECT_EQ(Teams(*board), (std::vector<int>{2}));
    EXPECT_EQ(RequestsTo(kCountry).back().Field("country"), DataLoginUtils::PlayerCountry());
    // Back on a board already loaded: its pages as they were, asked for nothing.
    const size_t asked = RequestsTo(kWorld).size();
    board->OnClickBtnGlobal();
    RunFor(1);
    EXPECT_EQ(Teams(*board), (std::vector<int>{4, 3, 2, 1, 5}));
    EXPECT_EQ(RequestsTo(kWorld).size(), asked);
    EXPECT_FALSE(board->noData->IsActiveSelf());
}

// A first page without its quest, or with no rows, shows that there is nothing; a server error changes nothing.
TEST_F(QuestRankings, AFirstPageWithoutTheQuestShowsNoData) {
    Reply(kWorld, Page({{1, 50, 0}}, false));
    const Ref<LeaderBoardController> board = Open();
    EXPECT_TRUE(board->noData->IsActiveSelf());
    EXPECT_TRUE(Teams(*board).empty());
    EXPECT_FALSE(board->listGlobalData);

    Reply(kWorld, R"({"status":"0","data":""})");
    board->OnClickBtnGlobal();
    RunFor(1);
    EXPECT_TRUE(board->noData->IsActiveSelf());
}

// Only the row of the player's own team is lit, wherever it ranks; a player without a team sees none lit.
TEST_F(QuestRankings, OnlyThePlayersOwnTeamIsHighlighted) {
    Reply(kWorld, Page({{1, 50, 0}, {2, 80, 0}, {3, 10, 0}, {4, 5, 0}}));
    const Ref<LeaderBoardController> board = Open();
    const auto lit = [&] {
        std::vector<int> rows;
        for (const auto& item : board->scrollView->ShownItems()) {
            if (const auto row = item->GetComponent<TopTeamQuestItem>(); row && row->bgMe->IsActiveSelf()) {
                rows.push_back(row->data.team_id);
            }
        }
        return rows;
    };
    EXPECT_TRUE(lit().empty());
    SocialManager::Instance()->m_teamData =
        std::make_shared<TeamData>(TeamData{.id = 3, .join_status = JOIN_TEAM_STATUS::JOINED});
    board->UpdateScrollView();
    EXPECT_EQ(lit(), std::vector<int>{3});
    const auto fourth = board->scrollView->ShownItem(3)->GetComponent<TopTeamQuestItem>();
    EXPECT_TRUE(fourth->txtRank->IsActiveSelf());
    EXPECT_EQ(fourth->txtRank->GetText(), "4");
}

// A row's help count keeps clear of its view button, so that the button does not cover the end of the count's plate.
TEST_F(QuestRankings, TheHelpCountStandsClearOfTheViewButton) {
    Reply(kWorld, Page({{1, 50, 7}}));
    const Ref<LeaderBoardController> board = Open();
    const auto row = board->scrollView->ShownItem(0)->GetComponent<TopTeamQuestItem>();
    ASSERT_TRUE(row);
    const Rect help = Camera::ScreenRect(row->imgAssist->node());
    const Rect view = Camera::ScreenRect(row->btnDetails->node());
    EXPECT_GT(view.min.x - help.max.x, 5.f)
        << "the plate ends at " << help.max.x << ", the button starts at " << view.min.x;
}
