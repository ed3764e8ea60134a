/*
 * Feeds small hand-made rankings and reward tiers to the tournament's row builders and compares
 * what they return. Tier and Rows make the input, and Drawn turns a result into one string that
 * shows order, titles and group ends together. The last tests cover reply parsing, score JSON and
 * quest progress.
 */
#include "events/tournament/scroll_leader.h"
#include "events/tournament/scroll_leader_champion.h"
#include "events/tournament/tournament_requests.h"
#include "events/tournament/ui_quest.h"
#include "harness/engine_test.h"

namespace {

using namespace EventCT;

ModelReward Tier(int from, int to, int group, bool first, bool end, bool champion = false) {
    return {.rank_from = from,
            .rank_to = to,
            .reward_gift = "[]",
            .group_rank = group,
            .group_is_first = first ? 1 : 0,
            .group_is_end = end ? 1 : 0,
            .is_champions = champion ? 1 : 0};
}

// Each drawn row as its rank, a T for a title (with its group) and an L for a group's last row.
std::string Drawn(const std::vector<ItemRanking>& rows) {
    std::string text;
    for (const ItemRanking& row : rows) {
        if (!text.empty()) text += ' ';
        text += row.isFirst == 1 ? Format("T{}", row.groupId) : Format("{}{}", row.rank, row.isLast == 1 ? "L" : "");
    }
    return text;
}

std::vector<ModelRanking> Rows(std::initializer_list<std::pair<int, int>> users) {
    std::vector<ModelRanking> rows;
    // The size is read before the row is added, so the first user gets rank 0 + 1.
    for (const auto& [user, score] : users) rows.push_back({user, score, static_cast<int>(rows.size()) + 1});
    return rows;
}

TEST(TournamentRows, GroupTitlesGoBeforeTheFirstRankOfTheirTiers) {
    const auto four = Rows({{11, 90}, {12, 80}, {13, 70}, {14, 60}});
    // A tier's flags apply to every rank in it: 2-3 with the first flag puts a title before both
    // ranks, and 1-10 with the end flag closes each row. Ranks in no tier are left out, as 1 and 4
    // are in the second case.
    const struct {
        std::vector<ModelReward> tiers;
        std::string drawn;
    } cases[] = {
        {{Tier(1, 1, 1, true, true), Tier(2, 2, 2, true, false), Tier(3, 3, 2, false, false),
          Tier(4, 4, 2, false, true)},
         "T1 1L T2 2 3 4L"},
        {{Tier(2, 3, 2, true, false)}, "T2 2 T2 3"},
        {{Tier(1, 10, 3, false, true)}, "1L 2L 3L 4L"},
        // Champion tiers draw nothing on the group board.
        {{Tier(1, 4, 1, true, true, true)}, ""},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(Drawn(ScrollLeader::BuildRows(one.tiers, four, 99, std::nullopt)), one.drawn);
    }
}

TEST(TournamentRows, ThePlayersRecordScoreRanksThemAndAnEmptyGroupHoldsThemAlone) {
    // This tier has no end flag, yet rank 3 gets its L as the last row of the list. The record's
    // 85 replaces the 10 of user 99 and lifts them between 90 and 80.
    const std::vector<ModelReward> tiers = {Tier(1, 30, 1, false, false)};
    ModelSetGetUserRest record;
    record.score = 85;
    const auto moved = ScrollLeader::BuildRows(tiers, Rows({{11, 90}, {12, 80}, {99, 10}}), 99, record);
    EXPECT_EQ(Drawn(moved), "1 2 3L");
    EXPECT_EQ(moved[1].userId, 99);
    EXPECT_EQ(moved[1].score, 85);

    const auto alone = ScrollLeader::BuildRows(tiers, {}, 99, record);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].userId, 99);
    EXPECT_EQ(alone[0].rank, 1);
    EXPECT_EQ(alone[0].score, 85);
}

TEST(TournamentRows, TheChampionLeagueDrawsOnlyRowsThatATierHolds) {
    // Ranks 2 and 3 fall between the tiers and are dropped, the others keep their rank, and the
    // first flags add no titles here.
    const auto rows =
        ScrollLeaderChampion::MatchTiers(Rows({{1, 9}, {2, 8}, {3, 7}, {4, 6}, {5, 5}}),
                                         {Tier(1, 1, 1, true, true, true), Tier(4, 10, 3, true, true, true)});
    EXPECT_EQ(Drawn(rows), "1L 4L 5L");
}

TEST(TournamentRows, ARecordIsReadOnlyFromAnObjectThatHoldsOne) {
    APISetGetUserRestResult none;
    // An empty data object leaves the model unset, not filled with defaults.
    none.Parse(R"({"status":"0","msg":"","data":{}})");
    EXPECT_FALSE(none.model);
    APISetGetUserRestResult one;
    one.Parse(
        R"({"status":"0","msg":"","data":{"rest_id":6,"event_id":3,"score":12,"is_champions":1,"champion_rest":4}})");
    ASSERT_TRUE(one.model);
    EXPECT_EQ(one.model->rest_id, 6);
    EXPECT_EQ(one.model->champion_rest, 4);
    EXPECT_EQ(ScoreListText({{3, 12}, {4, 7}}), R"([{"event_id":3,"score":12},{"event_id":4,"score":7}])");
}

TEST(TournamentRows, AJoinScoreOfNoneOrNoughtCountsAsReached) {
    EXPECT_FLOAT_EQ(UIQuest::Progress(5, 0), 1);
    EXPECT_FLOAT_EQ(UIQuest::Progress(5, -1), 1);
    // 49 and 50 of 100 straddle the half from which the quest's score text takes the focus colour.
    EXPECT_LT(UIQuest::Progress(49, 100), 0.5f);
    EXPECT_GE(UIQuest::Progress(50, 100), 0.5f);
}

}  // namespace
