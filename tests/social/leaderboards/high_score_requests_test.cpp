/*
 * Checks the high score requests and replies at three levels: the fields a request posts, what a
 * reply's JSON body turns into, and what a board callback receives once a fetch has run. The first
 * two need no server and work on request objects and literal bodies. The fetch tests store a
 * canned reply for a path first, then start the call and run frames until its callback has had
 * time to come. Boards are compared as (id, score) pairs, and the player is id 40 throughout.
 */
#include "social/leaderboards/high_score_requests.h"
#include "progression/rules/api_level_support.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "social/leaderboards/leader_board_manager.h"

namespace {

// Keeps just the last three field names in posting order, so fields ahead of them don't affect the
// comparison. The request must hold at least three, or the iterator would step before the start.
std::vector<std::string> Names(const APIBase& request) {
    std::vector<std::string> names;
    for (const auto& [name, value] : request.GetPostData().All()) names.push_back(name);
    return std::vector<std::string>(names.end() - 3, names.end());
}

MemberList Rows(std::vector<std::pair<int, int>> rows) {
    MemberList list;
    for (const auto& [id, score] : rows)
        list.push_back(std::make_shared<MemberData>(MemberData{.id = id, .score = score}));
    return list;
}

// Rows are shared pointers, which compare by address; flattening them to pairs lets a test compare
// contents and order.
std::vector<std::pair<int, int>> Ids(const MemberList& rows) {
    std::vector<std::pair<int, int>> ids;
    for (const auto& row : rows) ids.emplace_back(row->id, row->score);
    return ids;
}

class HighScores : public OnlineTest {
protected:
    HighScores() { DataLoginUtils::SetSyncUserId(40); }
};

}  // namespace

TEST(HighScoreRequests, TheGlobalBoardAsksForTheLevelBeforeTheTier) {
    APIHighScoreGlobal global;
    global.AddField("rest_id", 2);
    global.AddField("level", 7);
    global.AddField("tier", 99);
    EXPECT_EQ(Names(global), (std::vector<std::string>{"rest_id", "level", "tier"}));
    EXPECT_EQ(global.GetPostData().Find("tier"), "99");
    // The list copies each request into a plain APIBase, so the checks see what the base holds.
    // The arguments 2, 99, 7 are restaurant, tier, level, the reverse of the global board's last
    // two fields.
    for (const APIBase& request : std::initializer_list<APIBase>{
             APIHighScoreGetTeam(2, 99, 7), APIHighScoreGetFriend(2, 99, 7), APIHighScoreGetMe(2, 99, 7)}) {
        EXPECT_EQ(Names(request), (std::vector<std::string>{"rest_id", "tier", "level"})) << request.protocol();
        EXPECT_EQ(request.GetPostData().Find("level"), "7");
    }
}

TEST(HighScoreRequests, RepliesFillOnlyWhatTheyHold) {
    const auto team = [](std::string_view body) {
        return std::dynamic_pointer_cast<APIHighScoreGetTeamResult>(
            APIResultBase::_Parse(body, "apix/highscore_level_get_team"));
    };
    EXPECT_EQ(team(R"({"status":"0","data":[{"id":3,"score":90}]})")->listMember->at(0)->score, 90);
    EXPECT_TRUE(team(R"({"status":"0","data":{}})")->IsNullListMemberData());
    EXPECT_TRUE(team(R"({"status":"0","data":""})")->IsNullListMemberData());

    const auto global = [](std::string_view body) {
        return std::dynamic_pointer_cast<APIHighScoreGlobalResult>(
            APIResultBase::_Parse(body, "apix/highscore_level_get_global"));
    };
    // The two halves are read independently: a missing "global" leaves that list null while "me"
    // is still filled.
    const auto meOnly = global(R"({"status":"0","data":{"me":{"id":40,"rank":3}}})");
    EXPECT_TRUE(meOnly->IsNullGlobalRank());
    EXPECT_EQ(meOnly->myRank->rank, 3);
    // A status other than 0 doesn't keep the data from being read.
    EXPECT_EQ(global(R"({"status":"4","data":{"global":[{"id":1}]}})")->globalRank->size(), 1u);

    // The fields are read as rest_id, tier, level: 2 is stored, "x" is no number, and so the 5
    // after it is never reached.
    const auto added = std::dynamic_pointer_cast<APIHighScoreAddResult>(APIResultBase::_Parse(
        R"({"status":"0","data":{"rest_id":2,"tier":"x","level":5}})", "apix/highscore_level_add"));
    EXPECT_EQ(added->rest_id, 2);
    EXPECT_EQ(added->level, 0) << "reading stops at the first bad field";
}

// The player's row takes the level's coins only when they beat the stored best, and then ranks below its equals.
TEST_F(HighScores, TheCoinsJustEarnedMergeAsThePlayersScore) {
    DataLoginUtils::SetSyncUserId(40);
    struct Case {
        std::vector<std::pair<int, int>> server;
        int coins;
        std::vector<std::pair<int, int>> shown;
    };
    // In the first case 300 beats the stored 100, so row 40 moves below row 2, which also has 300.
    // In the second, 300 doesn't beat 400 and the row keeps its place ahead of its equal. Without
    // a stored row one is added, even for 0 coins.
    const Case cases[] = {
        {{{1, 500}, {40, 100}, {2, 300}}, 300, {{1, 500}, {2, 300}, {40, 300}}},
        {{{1, 500}, {40, 400}, {2, 400}}, 300, {{1, 500}, {40, 400}, {2, 400}}},
        {{{1, 500}, {2, 0}}, 0, {{1, 500}, {2, 0}, {40, 0}}},
        {{}, 250, {{40, 250}}},
    };
    for (const Case& c : cases) {
        MemberList rows = Rows(c.server);
        APIHighScoreManager::MergeMyScore(rows, c.coins);
        EXPECT_EQ(Ids(rows), c.shown);
    }
}

// A success whose data is no list is no board: the error box, and no call.
TEST_F(HighScores, ATeamReplyWithoutRowsEndsInTheErrorBox) {
    Reply("/apix/highscore_level_get_team", R"({"status":"0","data":{}})");
    int calls = 0;
    APIHighScoreManager::GetTeamHighScore(1, 1, 3, 200, [&](const std::shared_ptr<MemberList>&) { ++calls; });
    RunFor(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Shows("UIMsgBox"));

    Reply("/apix/highscore_level_get_team", R"({"status":"0","data":[{"id":7,"score":90}]})");
    std::shared_ptr<MemberList> board;
    APIHighScoreManager::GetTeamHighScore(1, 1, 3, 200, [&](const std::shared_ptr<MemberList>& rows) { board = rows; });
    RunFor(1);
    ASSERT_TRUE(board);
    // The reply has no row for player 40, so the 200 coins passed in became one, ranked above the
    // 90.
    EXPECT_EQ(Ids(*board), (std::vector<std::pair<int, int>>{{40, 200}, {7, 90}}));
}

TEST_F(HighScores, AFetchReportsOnceWithNullsWhenTheBoardIsMissing) {
    Reply("/apix/highscore_level_get_global", R"({"status":"0","data":{"me":{"id":40,"rank":2}}})");
    int calls = 0;
    bool empty = false;
    Make<LeaderBoardManager>()->GetGlobalLeaderBoard(
        [&](const std::shared_ptr<MemberList>& rows, const std::shared_ptr<MemberData>& me) {
            ++calls;
            // The reply did carry "me", yet without the global list both arguments come as null.
            empty = !rows && !me;
        },
        1, 3, 1);
    Reply("/apix/highscore_level_get_friend", R"({"status":"3","data":[]})");
    // A null list counts 1 and a real one 10, so a board delivered by mistake would make the total
    // 11 instead of 2.
    LeaderBoardManager::GetFriendLeaderBoard([&](const std::shared_ptr<MemberList>& rows) { calls += rows ? 10 : 1; },
                                             1, 3, 1);
    RunFor(1);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(empty);
}
