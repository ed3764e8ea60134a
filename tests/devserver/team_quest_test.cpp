/*
 * Plays team quests against the server as two players who each own a team, from posting signed
 * scores to claiming rewards. The fixture reads the current quest once, and its helpers take the
 * quest's id and end time from that copy. Scores have to be posted before the clock is jumped past
 * the end, because an ended quest refuses them; leagues and claims are then read back through
 * further calls. The reward table is checked on its own, without any score.
 */
#include "devserver/game_server.h"
#include "engine/core/clock.h"
#include "engine/io/crypto.h"
#include "engine/io/settings.h"

namespace {

using namespace engine;

class TeamQuestServerTest : public GameServerTest {
protected:
    // Each player must log in before founding a team. The running quest is the first of the list;
    // once it has ended it stands second, behind its successor.
    TeamQuestServerTest() {
        owner = LogIn("owner-phone", "Olga");
        team = Found(owner, "Copper Pots");
        rival = LogIn("rival-phone", "Rita");
        rivalTeam = Found(rival, "Night Bakers");
        quest = Call(owner, "team_quest_get_current")["data"].Items().at(0);
    }

    // The salt follows the text, and the digest covers the exact bytes, so the string that is
    // hashed must be the one that is sent.
    static std::string Hash(const std::string& text) {
        return Strings::ToHex(Crypto::Md5(text + Settings::Get("team_quest_salt")));
    }

    // Builds the text once, for both the hash and the form. Quest 7, team 3 and 40 points give
    // [{"event_id":7,"score":40,"team_id":3}]; the doubled braces are literal ones to Format. An
    // empty hash asks for the right one to be computed, so an empty hash itself cannot be sent
    // through here.
    Json PostScore(const Player& player, std::int64_t questId, std::int64_t teamId, int points,
                   const std::string& hash = {}) const {
        const std::string text = Format(R"([{{"event_id":{},"score":{},"team_id":{}}}])", questId, points, teamId);
        return Call(player, "team_quest_add_multi_v2", {{"score", text}, {"hash", hash.empty() ? Hash(text) : hash}});
    }

    Json Board(const Player& player, std::int64_t teamId) const {
        return Call(player, "team_quest_get_leaderboard",
                    {{"event_id", std::to_string(QuestId())}, {"team_id", std::to_string(teamId)}})["data"];
    }

    // Read from the fixture's copy, so it goes on naming the first quest after another has taken
    // its place at the head of the list.
    std::int64_t QuestId() const { return quest["id"].AsLong(); }

    // Past the end of the running quest and the making of its results.
    void PassTheEnd() const {
        // The end time is taken as UTC. With two days left, the jump is 172800 + 3600 = 176400
        // seconds.
        const DateTime end = *DateTime::TryParseExact(quest["time_to"].AsString(), "yyyy/MM/dd HH:mm:ss");
        Clock::JumpWallClock((end - DateTime::UtcNow()).TotalSeconds() + 3600);
    }

    Player owner;
    Player rival;
    std::int64_t team = 0;
    std::int64_t rivalTeam = 0;
    Json quest;
};

TEST_F(TeamQuestServerTest, AScoreIsBookedOnlyForTheSendersTeamInARunningQuest) {
    EXPECT_EQ(quest["status"].AsInt(), 1);
    EXPECT_GE(quest["count_by"].AsInt(), 1);
    EXPECT_LE(quest["count_by"].AsInt(), 10);

    EXPECT_TRUE(Succeeded(PostScore(owner, QuestId(), team, 40)));
    // Zero is a valid score, unlike the negative one below.
    EXPECT_TRUE(Succeeded(PostScore(rival, QuestId(), rivalTeam, 0)));
    // A forged hash, another team, an old quest and absurd points are all refused, and book nothing.
    EXPECT_FALSE(Succeeded(PostScore(owner, QuestId(), team, 500, "0123456789abcdef0123456789abcdef")));
    EXPECT_FALSE(Succeeded(PostScore(owner, QuestId(), rivalTeam, 500)));
    EXPECT_FALSE(Succeeded(PostScore(owner, QuestId() - 1, team, 500)));
    EXPECT_FALSE(Succeeded(PostScore(owner, QuestId(), team, -5)));
    EXPECT_FALSE(Succeeded(PostScore(owner, QuestId(), team, 1000000)));

    // The two new teams of the lowest league share a group.
    const Json board = Board(owner, team);
    // Stops the test here if a row is missing, since the rows are indexed next. Had a refused post
    // of 500 been booked, the 40 below would differ.
    ASSERT_EQ(board.Size(), 2) << board.Write();
    EXPECT_EQ(board.Items()[0]["team_id"].AsLong(), team);
    EXPECT_EQ(board.Items()[0]["score"].AsInt(), 40);
    EXPECT_EQ(board.Items()[0]["rank"].AsInt(), 1);
    // The data of this route is a string that holds JSON, so it is parsed a second time; the next
    // route gives a plain object.
    const Json me = Call(owner, "team_quest_me",
                         {{"event_id", std::to_string(QuestId())}, {"team_id", std::to_string(team)}})["data"];
    EXPECT_EQ(Json::Parse(me.AsString())["score"].AsInt(), 40);
    // The form names team 0 and still gets 40, so the score is not looked up by the team in the
    // form.
    EXPECT_EQ(Call(owner, "team_quest_get_score_me",
                   {{"event_id", std::to_string(QuestId())}, {"team_id", "0"}})["data"]["score"]
                  .AsInt(),
              40);
}

TEST_F(TeamQuestServerTest, AnEndedQuestMovesTheTeamsOnceAndPaysEachPlayerOnce) {
    ASSERT_TRUE(Succeeded(PostScore(owner, QuestId(), team, 40)));
    ASSERT_TRUE(Succeeded(PostScore(rival, QuestId(), rivalTeam, 0)));
    const Player outsider = LogIn("outsider-phone");
    EXPECT_TRUE(Call(owner, "team_quest_get_reward_events")["data"].Items().empty());
    const std::string id = std::to_string(QuestId());
    EXPECT_FALSE(Succeeded(Call(owner, "team_quest_claim_reward_event", {{"event_id", id}})));

    PassTheEnd();
    const Json listed = Call(owner, "team_quest_get_current")["data"];
    ASSERT_EQ(listed.Size(), 2);
    EXPECT_EQ(listed.Items()[1]["id"].AsLong(), QuestId());
    EXPECT_EQ(listed.Items()[1]["status"].AsInt(), 2);
    // No more points for it.
    EXPECT_FALSE(Succeeded(PostScore(owner, QuestId(), team, 10)));

    const Json due = Call(owner, "team_quest_get_reward_events")["data"];
    ASSERT_EQ(due.Size(), 1);
    EXPECT_EQ(due.Items()[0].AsLong(), QuestId());
    // The claim id sent here is kept with the grant and is what the lookup by claim ids finds at
    // the end of this test.
    EXPECT_TRUE(Succeeded(Call(owner, "team_quest_claim_reward_event", {{"event_id", id}, {"claim_id", "phone-1"}})));
    EXPECT_FALSE(Succeeded(Call(owner, "team_quest_claim_reward_event", {{"event_id", id}})));
    EXPECT_TRUE(Call(owner, "team_quest_get_reward_events")["data"].Items().empty());
    EXPECT_FALSE(Succeeded(Call(outsider, "team_quest_claim_reward_event", {{"event_id", id}})));

    // The winner rose from the lowest league and the other stayed there, however often it is asked.
    Call(owner, "team_quest_get_reward_events");
    const auto leagueOf = [&](const Player& player) {
        const Json data = Call(player, "team_me")["data"];
        return Json::Parse(data["team_info"].AsString())["league_id"].AsInt();
    };
    EXPECT_EQ(leagueOf(owner), 1);
    EXPECT_EQ(leagueOf(rival), 0);

    // A week on the list names the grant no more; the store still answers for the player's own sends.
    Clock::JumpWallClock(7 * 24 * 3600.0);
    EXPECT_TRUE(Call(owner, "team_quest_get_reward_events")["claims"][id].IsNull());
    // Only the id that was used for a grant comes back. The rival asks for the same id and gets an
    // empty list, so grants are looked up by player as well.
    EXPECT_EQ(
        Call(owner, "team_quest_get_claims", {{"claim_ids", R"(["tablet-1","phone-1"])"}})["data"]["granted"].Write(),
        R"(["phone-1"])");
    EXPECT_EQ(Call(rival, "team_quest_get_claims", {{"claim_ids", R"(["phone-1"])"}})["data"]["granted"].Write(), "[]");
}

TEST_F(TeamQuestServerTest, EveryLeagueHasTiersThatPromoteKeepAndDemote) {
    // The request names league 0, but the answer is expected to carry the tiers of leagues 0 to 6,
    // so the loop filters them itself.
    const Json tiers = Call(owner, "team_quest_get_reward_config", {{"event_id", "1"}, {"league_id", "0"}})["data"];
    for (int league = 0; league <= 6; ++league) {
        std::set<int> moves;
        for (const Json& tier : tiers.Items()) {
            if (tier["league_id"].AsInt() != league) continue;
            moves.insert(tier["up_rank"].AsInt());
            const Json items = Json::Parse(tier["reward_gift"].AsString());
            EXPECT_FALSE(items.Items().empty());
            // The gift's bubble for every booster tells only the gems and hearts of what the claim pays.
            if (tier["has_all_boost"].AsInt() == 0) continue;
            for (const Json& item : items.Items()) {
                EXPECT_TRUE(item["type"].AsString() == "GEM" || item["type"].AsString() == "HEART") << league;
            }
        }
        // A set lets several tiers share a move, yet fails if one of the three is absent. A league
        // without tiers leaves it empty and fails too.
        EXPECT_EQ(moves, (std::set<int>{-1, 0, 1})) << league;
    }
}

}  // namespace
