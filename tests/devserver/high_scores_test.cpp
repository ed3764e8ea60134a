/*
 * Checks the score boards through the server's HTTP routes: players log in, add scores for a
 * level, and read the team, friends and global boards back. Level and WithScore build the request
 * fields, and Board reduces the returned rows to pairs of player id and score, so that one
 * comparison covers both membership and order. The first fixture expects exact boards made up of
 * its own players, while the second switches bots on and checks only properties of the board.
 */
#include "devserver/game_server.h"

namespace {

using namespace engine;

using Fields = std::vector<std::pair<std::string, std::string>>;

// These three fields together pick one board; a change in any of them asks for another.
Fields Level(int rest, int tier, int level) {
    return {{"rest_id", std::to_string(rest)}, {"tier", std::to_string(tier)}, {"level", std::to_string(level)}};
}

// Takes the fields by value, so the score is added to a copy and the caller's list stays as it
// was.
Fields WithScore(Fields fields, int score) {
    fields.emplace_back("score", std::to_string(score));
    return fields;
}

// Keeps the rows in the order the server sent them. Sorting here would hide a wrong ranking.
std::vector<std::pair<std::int64_t, int>> Board(const Json& rows) {
    std::vector<std::pair<std::int64_t, int>> board;
    for (const Json& row : rows.Items()) board.emplace_back(row["id"].AsLong(), row["score"].AsInt());
    return board;
}

class HighScoresTest : public GameServerTest {};

TEST_F(HighScoresTest, EachBoardRanksTheBestOfItsPlayers) {
    const Player olga = LogIn("olga-phone", "Olga");
    const Player milo = LogIn("milo-phone", "Milo");
    const Player stranger = LogIn("stranger-phone", "Sam");
    // Olga founds the team and Milo joins it, while Sam stays outside, so the team board and the
    // global board must differ.
    const std::int64_t team = Found(olga, "Copper Pots");
    ASSERT_TRUE(Succeeded(Call(milo, "team_join", {{"team_id", std::to_string(team)}})));

    ASSERT_TRUE(Succeeded(Call(olga, "highscore_level_add", WithScore(Level(1, 1, 4), 500))));
    // A lower score later keeps the best.
    EXPECT_EQ(Call(olga, "highscore_level_add", WithScore(Level(1, 1, 4), 200))["data"]["score"].AsInt(), 500);
    ASSERT_TRUE(Succeeded(Call(milo, "highscore_level_add", WithScore(Level(1, 1, 4), 800))));
    // The highest score on this level belongs to the outsider, so it would top the team board if
    // membership were ignored.
    ASSERT_TRUE(Succeeded(Call(stranger, "highscore_level_add", WithScore(Level(1, 1, 4), 900))));
    // Another level and tier are other boards.
    ASSERT_TRUE(Succeeded(Call(milo, "highscore_level_add", WithScore(Level(1, 99, 4), 5000))));

    using Rows = std::vector<std::pair<std::int64_t, int>>;
    EXPECT_EQ(Board(Call(olga, "highscore_level_get_team", Level(1, 1, 4))["data"]),
              (Rows{{milo.id, 800}, {olga.id, 500}}));
    // A player without a team gets an empty list, not the global rows.
    EXPECT_EQ(Board(Call(stranger, "highscore_level_get_team", Level(1, 1, 4))["data"]), Rows{});
    // Being in one team does not make friends: Milo's 800 is missing here though it is on the team
    // board.
    EXPECT_EQ(Board(Call(olga, "highscore_level_get_friend", Level(1, 1, 4))["data"]), (Rows{{olga.id, 500}}));

    const Json global = Call(olga, "highscore_level_get_global", Level(1, 1, 4))["data"];
    EXPECT_EQ(Board(global["global"]), (Rows{{stranger.id, 900}, {milo.id, 800}, {olga.id, 500}}));
    // Ranks count from 1: 900 and 800 stand before Olga's 500, so she is third.
    EXPECT_EQ(global["me"]["rank"].AsInt(), 3);
    EXPECT_EQ(global["global"].Items()[0]["name"].AsString(), "Sam");

    // On a level without scores the rank is 0, which no ranked player can have, and the list is
    // empty.
    const Json unplayed = Call(olga, "highscore_level_get_global", Level(2, 1, 1))["data"];
    EXPECT_EQ(unplayed["me"]["rank"].AsInt(), 0);
    EXPECT_EQ(unplayed["global"].Size(), 0);
}

TEST_F(HighScoresTest, ABatchKeepsOnlyWhatBeatsTheStoredBest) {
    const Player olga = LogIn("olga-phone", "Olga");
    ASSERT_TRUE(Succeeded(Call(olga, "highscore_level_add", WithScore(Level(1, 1, 2), 400))));
    // Level 2 already has 400, so 300 is dropped; level 3 has no best yet, so 70 is kept; the
    // negative score and the malformed entry are skipped without failing the batch.
    const Json reply = Call(
        olga, "highscore_level_add_multi",
        {{"scores",
          R"([{"resId":1,"levelStage":1,"levelId":2,"coinEarn":300},{"resId":1,"levelStage":1,"levelId":3,"coinEarn":70},)"
          R"({"resId":1,"levelStage":1,"levelId":4,"coinEarn":-5},{"resId":"x"}])"}});
    ASSERT_TRUE(Succeeded(reply));
    // The reply lists only the scores that were taken, here the one of level 3.
    ASSERT_EQ(reply["data"]["data"].Size(), 1);
    EXPECT_EQ(reply["data"]["data"].Items()[0]["levelId"].AsInt(), 3);
    // Text that is no list at all fails the whole request, unlike a bad entry inside a list.
    EXPECT_FALSE(Succeeded(Call(olga, "highscore_level_add_multi", {{"scores", "not a list"}})));
    // A single negative score is refused outright, whereas in a batch it is passed over.
    EXPECT_FALSE(Succeeded(Call(olga, "highscore_level_add", WithScore(Level(1, 1, 2), -1))));
}

// The friends board holds the player and the friends of the social sign-in, never anyone else.
TEST_F(HighScoresTest, TheFriendsBoardHoldsThePlayersFriends) {
    // Signs in with a social id, which the friend request needs, and fills a Player the way LogIn
    // does. The values go into the form unescaped, so they must be plain.
    const auto signIn = [this](const std::string& device, const std::string& socialId, const std::string& name) {
        const Json reply = Post("/apix/user_login_by_cloud_username",
                                "device_id=" + device + "&login_type=1&username=" + socialId + "&fullname=" + name)
                               .json;
        return Player{reply["data"]["user_id"].AsLong(), reply["accessToken"].AsString(), device,
                      reply["refreshToken"].AsString()};
    };
    const Player ann = signIn("dev-ann", "1001", "Ann");
    const Player bob = signIn("dev-bob", "1002", "Bob");
    const Player eve = signIn("dev-eve", "1003", "Eve");
    // Friends are named by social id, not by the server's user id, in a JSON list of strings.
    ASSERT_TRUE(Succeeded(Call(ann, "friend_add_facebook_friends", {{"friend_fb_ids", R"(["1002"])"}})));
    for (const auto& [player, score] : {std::pair{ann, 300}, std::pair{bob, 700}, std::pair{eve, 900}}) {
        ASSERT_TRUE(Succeeded(Call(player, "highscore_level_add", WithScore(Level(1, 1, 4), score))));
    }
    using Rows = std::vector<std::pair<std::int64_t, int>>;
    EXPECT_EQ(Board(Call(ann, "highscore_level_get_friend", Level(1, 1, 4))["data"]),
              (Rows{{bob.id, 700}, {ann.id, 300}}));
    // Only Ann sent the request, yet Bob's board holds her too: the friendship counts both ways.
    EXPECT_EQ(Board(Call(bob, "highscore_level_get_friend", Level(1, 1, 4))["data"]),
              (Rows{{bob.id, 700}, {ann.id, 300}}));
    // Eve has the best score of the three but no friends, so she sees herself alone and is on
    // neither of the other boards.
    EXPECT_EQ(Board(Call(eve, "highscore_level_get_friend", Level(1, 1, 4))["data"]), (Rows{{eve.id, 900}}));
}

class HighScoreBotsTest : public GameServerTest {
protected:
    // Bots are on for this fixture alone, since extra rows would break the exact boards expected
    // above.
    HighScoreBotsTest() : GameServerTest({.bots = true}) {}
};

TEST_F(HighScoreBotsTest, BotsHavePlayedEveryLevelTheSameWay) {
    const Player pat = LogIn("pat-phone", "Pat");
    const Json first = Call(pat, "highscore_level_get_global", Level(2, 1, 7))["data"]["global"];
    // Pat has played nothing, so these rows come from bots. The check stops the test on a short
    // board, where the order would prove little.
    ASSERT_GT(first.Size(), 5);
    const auto board = Board(first);
    // The strict comparison sorts from high to low and lets equal scores stand side by side.
    EXPECT_TRUE(std::is_sorted(board.begin(), board.end(), [](auto& a, auto& b) { return a.second > b.second; }));
    // The same level asked again must give the same ids and scores, so the bots' results may not
    // be drawn afresh for each request.
    EXPECT_EQ(Board(Call(pat, "highscore_level_get_global", Level(2, 1, 7))["data"]["global"]), board);
    // The next level must differ, which rules out one fixed board used for all levels.
    EXPECT_NE(Board(Call(pat, "highscore_level_get_global", Level(2, 1, 8))["data"]["global"]), board);
}

}  // namespace
