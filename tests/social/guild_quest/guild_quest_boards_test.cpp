/*
 * Checks how GuildQuestManager ranks teams, moves them between leagues and copes with unreadable
 * data, by calling its static functions on hand-built rows and tiers, with no page open. The
 * player's own team is not an argument: the manager finds it through SocialManager, so a test that
 * builds a board or asks for a league change sets it first. A tier covers an inclusive range of
 * ranks in one league, and its up_rank is the step added to the league.
 */
#include "harness/game_test.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/teams/social_manager.h"
#include "social/teams/team_data.h"

namespace {

std::shared_ptr<GuildQuestRankingData> TeamRow(int teamId, int score, int league) {
    auto row = std::make_shared<GuildQuestRankingData>();
    row->team_id = teamId;
    row->score = score;
    row->league_id = league;
    return row;
}

std::shared_ptr<GuildQuestReward> TierOf(int league, int from, int to, int upRank, int giftId = 0) {
    auto tier = std::make_shared<GuildQuestReward>();
    tier->league_id = league;
    tier->rank_from = from;
    tier->rank_to = to;
    tier->up_rank = upRank;
    tier->gift_id = giftId;
    tier->reward_gift = R"([{"type":"GEM","quantity":5}])";
    return tier;
}

class GuildQuestBoards : public GameTest {
protected:
    void SetMyTeam(int id) {
        SocialManager::Instance()->m_teamData = std::make_shared<TeamData>(TeamData{.id = id, .name = "Spoons"});
    }
};

}  // namespace

TEST_F(GuildQuestBoards, AnEndedBoardPutsEachTeamUnderTheLeagueItMovesTo) {
    SetMyTeam(1);
    // The rows are out of score order, so the board has to sort them: 50, 20 and 10 points rank
    // teams 1, 2 and 3 in that order, and the steps 1, 0 and -1 take them from league 2 to leagues
    // 3, 2 and 1.
    const GuildQuestRows rows{TeamRow(3, 10, 2), TeamRow(1, 50, 2), TeamRow(2, 20, 2)};
    const GuildQuestRewards tiers{TierOf(2, 1, 1, 1), TierOf(2, 2, 2, 0), TierOf(2, 3, 3, -1)};
    int newLeague = -1;
    const auto board = GuildQuestManager::CreateListRankingItem(rows, tiers, nullptr, newLeague);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->size(), 6u);
    // A header with is_first set and team 0 opens each league, so three teams in three leagues
    // make six rows. Alone in its league, each team also carries is_last.
    const std::vector<std::tuple<int, int, int, int, int>> expected{
        // is_first, team, league, up_rank, is_last
        {1, 0, 3, 0, 0}, {0, 1, 3, 1, 1}, {1, 0, 2, 0, 0}, {0, 2, 2, 0, 1}, {1, 0, 1, 0, 0}, {0, 3, 1, -1, 1},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& row = *(*board)[i];
        EXPECT_EQ(std::make_tuple(row.is_first, row.team_id, row.league_id, row.up_rank, row.is_last), expected[i])
            << i;
    }
    EXPECT_EQ(newLeague, 3);
    // Team 3 ranks last with 10 points; the rank is written through the shared pointer into the
    // caller's own row.
    EXPECT_EQ(rows[0]->rank, 3) << "the cached rows are ranked too";
}

TEST_F(GuildQuestBoards, ARunningBoardAddsATeamWithoutARowLast) {
    SetMyTeam(9);
    // Team 9 has no row, so the board adds one behind these two: rank 3, in the league 2 that they
    // share.
    const GuildQuestRows rows{TeamRow(3, 10, 2), TeamRow(4, 0, 2)};
    const GuildQuestRewards tiers{TierOf(2, 1, 1, 1), TierOf(2, 2, 5, 0)};
    const auto board = GuildQuestManager::CreateListRankingItemWithoutHeader(rows, tiers, nullptr);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->size(), 3u);
    EXPECT_EQ(board->back()->team_id, 9);
    EXPECT_EQ(board->back()->league_id, 2);
    EXPECT_EQ(board->back()->rank, 3);
    EXPECT_EQ(board->back()->is_last, 1);
    EXPECT_EQ(board->front()->is_first2, 1);
    EXPECT_EQ(board->front()->up_rank, 1);
    EXPECT_FALSE(GuildQuestManager::CreateListRankingItemWithoutHeader(rows, GuildQuestRewards{}, nullptr));
}

TEST_F(GuildQuestBoards, TheLeagueChangeStopsAtTheEnds) {
    SetMyTeam(1);
    struct Case {
        int league, upRank, score;
        GuildQuestRankChange change;
        int after;
        bool found;
    };
    // At the ends the verdict and the league differ: league 6 with step 1 reports Up yet stays 6,
    // and league 0 with step -1 reports Down yet stays 0. With 0 points a team remains in league 3
    // despite a tier that lifts it; with 8 points the same tier gives 4.
    for (const Case& c :
         {Case{6, 1, 10, GuildQuestRankChange::Up, 6, true}, Case{0, -1, 10, GuildQuestRankChange::Down, 0, true},
          Case{3, 1, 0, GuildQuestRankChange::Remain, 3, true}, Case{3, 1, 8, GuildQuestRankChange::Up, 4, true},
          Case{3, -1, 8, GuildQuestRankChange::Down, 2, true}}) {
        auto mine = TeamRow(1, c.score, c.league);
        mine->rank = 1;
        // The outputs start at values that no case expects, so one left unwritten fails the test.
        int before = -1, after = -1;
        bool found = false;
        const auto change = GuildQuestManager::CheckRankChange(
            GuildQuestRows{mine}, GuildQuestRewards{TierOf(c.league, 1, 3, c.upRank)}, before, after, found);
        EXPECT_EQ(change, c.change) << c.league << " " << c.upRank;
        EXPECT_EQ(before, c.league);
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(found, c.found);
    }
    int before = 0, after = 0;
    bool found = true;
    // Only team 5 has a row. Remain is also the answer for an own team that is missing, and found
    // tells the two apart.
    EXPECT_EQ(GuildQuestManager::CheckRankChange(GuildQuestRows{TeamRow(5, 1, 0)},
                                                 GuildQuestRewards{TierOf(0, 1, 3, 1)}, before, after, found),
              GuildQuestRankChange::Remain);
    EXPECT_FALSE(found);
}

TEST_F(GuildQuestBoards, AnUnreadableRewardOrEndIsReadAsNothing) {
    GuildQuestRankingData row;
    row.reward = "not json";
    EXPECT_FALSE(row.HasRewards());
    // The flag counts only at exactly 1, and is read afresh at each call, whatever became of the
    // text.
    row.has_all_boost = 1;
    EXPECT_TRUE(row.HasRewards());
    row.has_all_boost = 2;
    EXPECT_FALSE(row.HasRewards());
    EXPECT_TRUE(row.parseReward);

    auto quest = std::make_shared<GuildQuestServerConfig>();
    quest->time_to = "tomorrow";
    EXPECT_LT(GuildQuestManager::GetTimeLeft(quest), 0);
    EXPECT_EQ(GuildQuestManager::GetTimeLeft(nullptr), -1);
    EXPECT_EQ(GuildQuestManager::GetIconName(static_cast<GuildQuestType>(11)), "guild_coin");
    EXPECT_EQ(GuildQuestManager::GetIconName(GuildQuestType::Drink_Served), "guild_drink");
    // Kinds beyond the list read from a reply as they stand, and score nothing.
    const auto odd = ParseJson<GuildQuestServerConfig>(R"({"id":3,"count_by":11,"status":1})");
    EXPECT_EQ(static_cast<int>(odd.count_by), 11);
    EXPECT_EQ(GuildQuestManager::ScoreOf(odd.count_by), 0);
}
