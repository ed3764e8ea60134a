/*
 * Drives the game server's two timed competitions, the tournament and the race, through their HTTP
 * routes and checks what the replies say about joining, scoring, ranking and paying. The fixture
 * logs one player in and keeps that login and the first current tournament for the helpers and
 * tests to share. Tournament calls go through the base fixture's Call, race calls through Race.
 * Order matters inside a test: a record or a join comes before scores count, and an end reward is
 * claimed after the clock has passed the event's end.
 */
#include "devserver/game_server.h"
#include "engine/core/clock.h"

namespace {

using namespace engine;

class CompetitionsServerTest : public GameServerTest {
protected:
    CompetitionsServerTest() : GameServerTest({.competitions = true}) {
        // The login comes first because the tournament is fetched as this player. GoogleTest
        // builds a new fixture for each test, so both are set afresh each time.
        player = LogIn("player-phone", "Pia");
        tournament = Call(player, "event_ct_get_current")["data"].Items().at(0);
    }

    std::string TournamentId() const { return std::to_string(tournament["id"].AsLong()); }

    // The call both makes the player's record and reads it: before the first one a score is
    // refused, and later ones return the current score, unlock state and granted send id.
    Json Record(int restId = 4) const {
        return Call(player, "event_ct_set_get_user_rest",
                    {{"event_id", TournamentId()}, {"rest_id", std::to_string(restId)}, {"force_set", "0"}});
    }

    // Takes the list as raw JSON text and returns the whole reply, so that a test can send
    // malformed lists and look at the refusal.
    Json AddScores(const std::string& list) const { return Call(player, "event_ct_add_multi", {{"list_score", list}}); }

    // Builds the form by hand: event_id 5 and claim_id c3 become "event_id=5&claim_id=c3".
    // Escaping is needed because list_score carries JSON, whose quotes and brackets do not belong
    // in a form as they are.
    Json Race(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields = {}) const {
        std::string form;
        for (const auto& [name, value] : fields) {
            form += (form.empty() ? "" : "&") + Strings::UrlEscape(name) + "=" + Strings::UrlEscape(value);
        }
        return Post("/KitchenRival/" + path, form, player.token).json;
    }

    // Reads time_to as UTC and jumps by what is left plus a minute, so that the clock stands past
    // the end and not on it. An event with two hours left moves the clock by 7260 seconds. The
    // text must match the format exactly, since the parsed result is used at once.
    static void PassTheEnd(const Json& event) {
        const DateTime end = *DateTime::TryParseExact(event["time_to"].AsString(), "yyyy/MM/dd HH:mm:ss");
        Clock::JumpWallClock((end - DateTime::UtcNow()).TotalSeconds() + 60);
    }

    Player player;
    // A snapshot from the start of the test, good for the id, the end and the required score. What
    // changes during play is read again through Record.
    Json tournament;
};

TEST_F(CompetitionsServerTest, ATournamentBooksOnlyScoresOfItsOwnRunningRecordAndPaysTheJoinOnce) {
    // The score that the unlock asks for. With 0 booked it is refused, and with exactly this many
    // booked it is granted.
    const int target = tournament["join_require"].AsInt();
    // No record yet: nothing is booked.
    const std::string id = TournamentId();
    // Doubled braces stand for single ones in Format: with id 12 the text is
    // [{"event_id":12,"score":5}].
    EXPECT_FALSE(Succeeded(AddScores(Format(R"([{{"event_id":{},"score":5}}])", id))));
    const Json record = Record(4)["data"];
    EXPECT_EQ(record["rest_id"].AsInt(), 4);
    EXPECT_EQ(record["score"].AsInt(), 0);
    EXPECT_FALSE(Succeeded(Call(player, "event_ct_set_claim_unlock", {{"event_id", id}})));

    // One below the running tournament's id, an event for which this player has made no record.
    const std::string other = std::to_string(tournament["id"].AsLong() - 1);
    // The fifth list opens with an entry that would be valid alone, so its refusal shows that one
    // bad entry refuses the whole list. 1e999 is beyond the range of a double, and the object
    // before it is not wrapped in an array.
    for (const std::string& bad :
         {Format(R"([{{"event_id":{},"score":0}}])", id), Format(R"([{{"event_id":{},"score":-3}}])", id),
          Format(R"([{{"event_id":{},"score":1000000}}])", id), Format(R"([{{"event_id":{},"score":5}}])", other),
          Format(R"([{{"event_id":{},"score":5}},{{"event_id":{},"score":5}}])", id, other),
          std::string(R"({"event_id":1,"score":5})"), std::string("[1e999]"), std::string("[]")}) {
        EXPECT_FALSE(Succeeded(AddScores(bad))) << bad;
    }
    EXPECT_TRUE(Succeeded(AddScores(Format(R"([{{"event_id":{},"score":{}}}])", id, target))));
    // Exactly the target: if the mixed list had booked its first entry, the record would read
    // target + 5.
    EXPECT_EQ(Record()["data"]["score"].AsInt(), target);
    // The record keeps its first restaurant.
    EXPECT_EQ(Record(7)["data"]["rest_id"].AsInt(), 4);

    // A malformed send id is refused, and books nothing.
    for (const std::string& bad : {std::string("a 1"), std::string("a1;"), std::string("é1"), std::string(65, 'a')}) {
        const Json refused = Call(player, "event_ct_set_claim_unlock", {{"event_id", id}, {"claim_id", bad}});
        EXPECT_FALSE(Succeeded(refused)) << bad;
        // The target is already reached here, so the message has to name claim_id to show that the
        // send id caused the refusal.
        EXPECT_TRUE(Strings::Contains(refused["msg"].AsString(), "claim_id")) << refused.Write();
    }
    // The refusals must not use up the single grant, which the well-formed "a1" takes next.
    EXPECT_EQ(Record()["data"]["unlocked"].AsInt(), 0);
    EXPECT_TRUE(Succeeded(Call(player, "event_ct_set_claim_unlock", {{"event_id", id}, {"claim_id", "a1"}})));
    // A refusal and the record name the granted send, so that a device can tell its own grant from another's.
    const Json again = Call(player, "event_ct_set_claim_unlock", {{"event_id", id}, {"claim_id", "a2"}});
    EXPECT_FALSE(Succeeded(again));
    EXPECT_EQ(again["data"]["claim_id"].AsString(), "a1");
    EXPECT_EQ(Record()["data"]["unlocked"].AsInt(), 1);
    EXPECT_EQ(Record()["data"]["claim_id"].AsString(), "a1");
}

TEST_F(CompetitionsServerTest, AGroupOfThirtyHoldsThePlayerAndItsRewardIsClaimedOnceAfterTheEnd) {
    const std::string id = TournamentId();
    Record();
    AddScores(Format(R"([{{"event_id":{},"score":{}}}])", id, tournament["join_require"].AsInt()));
    Call(player, "event_ct_set_claim_unlock", {{"event_id", id}});

    const Json board = Call(player, "event_ct_get_leaderboard", {{"event_id", id}})["data"];
    ASSERT_EQ(board.Size(), 30);
    int mine = 0;
    // Counts the rows with the player's id, so a missing player (0) and a doubled one (2) both
    // fail.
    for (const Json& row : board.Items()) mine += row["user_id"].AsLong() == player.id ? 1 : 0;
    EXPECT_EQ(mine, 1);
    // Refused while the event runs. The clock is what changes before the claim that succeeds
    // below.
    EXPECT_FALSE(Succeeded(Call(player, "event_ct_claim_reward_event", {{"event_id", id}})));

    PassTheEnd(tournament);
    // Has to be fetched before the claim, which takes the event off this list.
    const Json due = Call(player, "event_ct_get_reward_events")["data"];
    ASSERT_EQ(due.Size(), 1);
    EXPECT_EQ(due.Items().at(0).AsLong(), tournament["id"].AsLong());
    EXPECT_EQ(Call(player, "event_ct_get_event_info", {{"event_id", id}})["data"]["id"].AsLong(),
              tournament["id"].AsLong());
    EXPECT_TRUE(Succeeded(Call(player, "event_ct_claim_reward_event", {{"event_id", id}, {"claim_id", "b-7"}})));
    const Json again = Call(player, "event_ct_claim_reward_event", {{"event_id", id}, {"claim_id", "a9"}});
    EXPECT_FALSE(Succeeded(again));
    EXPECT_EQ(again["data"]["claim_id"].AsString(), "b-7");
    const Json fetched = Call(player, "event_ct_get_reward_events");
    EXPECT_EQ(fetched["data"].Size(), 0);
    // Once paid, the event moves from data to claims, where its id as text leads to the send id
    // that was granted.
    EXPECT_EQ(fetched["claims"][id].AsString(), "b-7");

    // Long after the list has forgotten it, the store answers for the player's own sends, and only the granted one.
    Clock::JumpWallClock(30 * 24 * 3600.0);
    EXPECT_TRUE(Call(player, "event_ct_get_reward_events")["claims"][id].IsNull());
    // "a9" was refused above and "x" was not sent before, so of the three "b-7" alone comes back.
    const Json asked = Call(player, "event_ct_get_claims", {{"claim_ids", R"(["a9","b-7","x"])"}});
    ASSERT_TRUE(Succeeded(asked));
    EXPECT_EQ(asked["data"]["granted"].Write(), R"(["b-7"])");
    const Player other = LogIn("other-phone", "Otto");
    EXPECT_EQ(Call(other, "event_ct_get_claims", {{"claim_ids", R"(["b-7"])"}})["data"]["granted"].Write(), "[]")
        << "another account's grant is not told";
    for (const char* bad : {"", "b-7", R"({"a":1})", R"([1])", R"(["a b"])", R"([""])"}) {
        EXPECT_FALSE(Succeeded(Call(player, "event_ct_get_claims", {{"claim_ids", bad}}))) << bad;
    }
}

// A tier marked as every booster has its bubble tell only the gems and hearts of what the claim pays.
TEST_F(CompetitionsServerTest, EveryTiersBubbleTellsWhatItsClaimPays) {
    const Json tiers = Call(player, "event_ct_get_reward_config", {{"event_id", TournamentId()}})["data"];
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_GT(tiers.Size(), 0);
    for (const Json& tier : tiers.Items()) {
        if (tier["has_all_boost"].AsInt() == 0) continue;
        // The gift is JSON text inside a JSON field, so it needs a second parse.
        const Json gifts = Json::Parse(tier["reward_gift"].AsString());
        for (const Json& item : gifts.Items()) {
            EXPECT_TRUE(item["type"].AsString() == "GEM" || item["type"].AsString() == "HEART")
                << tier["rank_from"].AsInt() << " " << item["type"].AsString();
        }
    }
}

TEST_F(CompetitionsServerTest, AChampionPlaysTheLeagueWhosePagesEndEmpty) {
    // Set before Record first makes the tournament record, which then carries the mark.
    Post("/dev/event_ct_champion", "champion=1", player.token);
    const std::string id = TournamentId();
    EXPECT_EQ(Record()["data"]["is_champions"].AsInt(), 1);
    AddScores(Format(R"([{{"event_id":{},"score":900}}])", id));
    const Json me = Call(player, "event_ct_get_leaderboard_champion_me", {{"event_id", id}})["data"];
    // The rank depends on the other entrants, so it has a lower bound here, while the score is
    // known exactly.
    EXPECT_GE(me["rank"].AsInt(), 1);
    EXPECT_EQ(me["score"].AsInt(), 900);
    EXPECT_EQ(Call(player, "event_ct_get_leaderboard_champions", {{"event_id", id}, {"page", "0"}})["data"].Size(), 20);
    // At 20 rows a page, page 9 would start after row 180, which is past the end of the league.
    EXPECT_EQ(Call(player, "event_ct_get_leaderboard_champions", {{"event_id", id}, {"page", "9"}})["data"].Size(), 0);
}

TEST_F(CompetitionsServerTest, ARaceCountsOnlyJoinedRunningScoresAndPaysItsEndOnce) {
    const Json races = Race("event_kr_get_current")["data"];
    ASSERT_EQ(races.Size(), 3);
    const Json race = races.Items().at(1);
    const std::string id = std::to_string(race["id"].AsLong());
    EXPECT_FALSE(race["is_join"].AsBool());
    // The same list is accepted after the join, so the missing join is the reason for this
    // refusal.
    EXPECT_FALSE(
        Succeeded(Race("event_kr_add_multi", {{"list_score", Format(R"([{{"event_id":{},"score":3}}])", id)}})));
    EXPECT_TRUE(Succeeded(Race("user_join_event_kr", {{"event_id", id}})));
    EXPECT_EQ(Race("user_get_join_event_kr", {{"event_id", id}})["data"]["is_join_event"].AsInt(), 1);
    // Zero, a score too high, and a number sent as text.
    for (const std::string& bad :
         {Format(R"([{{"event_id":{},"score":0}}])", id), Format(R"([{{"event_id":{},"score":5000}}])", id),
          Format(R"([{{"event_id":{},"score":"3"}}])", id)}) {
        EXPECT_FALSE(Succeeded(Race("event_kr_add_multi", {{"list_score", bad}}))) << bad;
    }
    EXPECT_TRUE(
        Succeeded(Race("event_kr_add_multi", {{"list_score", Format(R"([{{"event_id":{},"score":3}}])", id)}})));
    EXPECT_TRUE(
        Succeeded(Race("event_kr_add_multi", {{"list_score", Format(R"([{{"event_id":{},"score":4}}])", id)}})));
    // 3 + 4: scores add up, and none of the refused lists left anything behind.
    EXPECT_EQ(Race("event_kr_get_leaderboard_me", {{"event_id", id}})["data"]["score"].AsInt(), 7);
    EXPECT_EQ(Race("event_kr_get_leaderboard", {{"event_id", id}})["data"].Size(), 30);
    EXPECT_FALSE(Succeeded(Race("event_kr_claim_reward_event", {{"event_id", id}})));

    PassTheEnd(race);
    const Json due = Race("event_kr_get_reward_events")["data"];
    ASSERT_GE(due.Size(), 1);
    EXPECT_EQ(due.Items().at(0).AsLong(), race["id"].AsLong());
    EXPECT_TRUE(Succeeded(Race("event_kr_claim_reward_event", {{"event_id", id}, {"claim_id", "c3"}})));
    // A second claim under another send id is refused, and its reply names the one that was paid.
    const Json again = Race("event_kr_claim_reward_event", {{"event_id", id}, {"claim_id", "d4"}});
    EXPECT_FALSE(Succeeded(again));
    EXPECT_EQ(again["data"]["claim_id"].AsString(), "c3");
    EXPECT_EQ(Race("event_kr_get_reward_events")["claims"][id].AsString(), "c3");

    Clock::JumpWallClock(30 * 24 * 3600.0);
    EXPECT_TRUE(Race("event_kr_get_reward_events")["claims"][id].IsNull());
    // After thirty days the reward list no longer names the claim, but the store still knows "c3"
    // and leaves out the refused "d4".
    EXPECT_EQ(Race("event_kr_get_claims", {{"claim_ids", R"(["d4","c3"])"}})["data"]["granted"].Write(), R"(["c3"])");
}

}  // namespace
