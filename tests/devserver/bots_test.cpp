#include "devserver/game_server.h"
#include "engine/core/clock.h"
#include "engine/io/files.h"
#include "harness/engine_test.h"

namespace {

using namespace engine;

class BotsTest : public GameServerTest {
protected:
    BotsTest() : GameServerTest({.bots = true}) {}

    std::int64_t TeamNamed(const Player& player, const std::string& name) const {
        const Json found = Call(player, "team_search", {{"name", name}, {"page", "0"}})["data"];
        return found.Items().at(0)["id"].AsLong();
    }

    // The kinds of the team's latest lines, as the inspection route shows them.
    std::vector<int> KindsSaidIn(std::int64_t team) const {
        std::vector<int> kinds;
        const Json teams = Json::Parse(Get("/dev/teams").body);
        for (const Json& row : teams.Items()) {
            if (row["id"].AsLong() != team) continue;
            for (const Json& line : row["recent_lines"].Items()) kinds.push_back(line["request_type"].AsInt());
        }
        return kinds;
    }

    // The team's latest lines that carry data, with that data parsed, as the inspection route shows them.
    std::vector<std::pair<Json, Json>> LinesWithDataIn(std::int64_t team) const {
        std::vector<std::pair<Json, Json>> lines;
        const Json teams = Json::Parse(Get("/dev/teams").body);
        for (const Json& row : teams.Items()) {
            if (row["id"].AsLong() != team) continue;
            for (const Json& line : row["recent_lines"].Items()) {
                if (!line["dataExt"].AsString().empty())
                    lines.emplace_back(line, Json::Parse(line["dataExt"].AsString()));
            }
        }
        return lines;
    }

    // Moves the server's clock, and lets it act on what has come due.
    void Pass(double seconds) const {
        Clock::JumpWallClock(seconds);
        Get("/dev/time");
    }
};

TEST_F(BotsTest, ABotTeamAnswersOnAFreshServer) {
    const Player player = LogIn("phone", "Pat");
    const std::int64_t team = TeamNamed(player, "Copper");
    ASSERT_TRUE(Succeeded(Call(player, "team_join", {{"team_id", std::to_string(team)}})));
    const Json asked = Call(player, "team_send_request_heart", {{"team_id", std::to_string(team)}});
    ASSERT_TRUE(Succeeded(asked)) << asked.Write();
    const size_t before = KindsSaidIn(team).size();

    Pass(25);
    const Json mail = Json::Parse(Get(Format("/dev/mail?user_id={}", player.id)).body);
    ASSERT_EQ(mail.Size(), 1);
    EXPECT_EQ(mail.Items()[0]["content"]["type"].AsString(), "heart");

    Pass(250);
    const std::vector<int> kinds = KindsSaidIn(team);
    const std::vector<int> since(kinds.begin() + static_cast<std::ptrdiff_t>(std::min(before, kinds.size())),
                                 kinds.end());
    EXPECT_TRUE(Contains(since, -1));                                              // chat
    EXPECT_TRUE(Contains(since, 0) || Contains(since, 1) || Contains(since, 11));  // a request for help
}

TEST_F(BotsTest, TheWorldReachesEveryBranchOfTheTeamWindows) {
    const Player player = LogIn("phone");
    const Json first = Call(player, "team_top_global");
    const Json second = Call(player, "team_top_global", {{"page", "1"}});
    EXPECT_EQ(first["data"].Size(), 10);
    EXPECT_GE(second["data"].Size(), 1);

    // The teams that invite a new player, one of them without a message.
    Pass(1);
    const Json invitations = Call(player, "team_offer_join_invite_with_msg")["data"];
    ASSERT_EQ(invitations.Size(), 2);
    EXPECT_TRUE(invitations.Items()[0]["msg"].AsString().empty() != invitations.Items()[1]["msg"].AsString().empty());

    // The closed team's moderator lets the player in; the full one and the starry one refuse.
    ASSERT_TRUE(Succeeded(Call(player, "team_join", {{"team_id", std::to_string(TeamNamed(player, "Night Bakers"))}})));
    EXPECT_FALSE(Succeeded(Call(player, "team_join", {{"team_id", std::to_string(TeamNamed(player, "Full House"))}})));
    EXPECT_FALSE(Succeeded(Call(player, "team_join", {{"team_id", std::to_string(TeamNamed(player, "Star Chefs"))}})));
    Pass(25);
    const Json mine = Json::Parse(Call(player, "team_me")["data"]["team_info"].AsString());
    EXPECT_EQ(mine["name"].AsString(), "Night Bakers");
    EXPECT_EQ(mine["join_status"].AsInt(), 0);

    // Every kind of line that the chat draws is in the chatty team's history.
    const std::vector<int> kinds = KindsSaidIn(TeamNamed(player, "Copper"));
    for (const int kind : {-1, 2, 3, 4, 8, 9, 10, 12}) EXPECT_TRUE(Contains(kinds, kind)) << kind;
}

// A line that names a restaurant names one of the map, so that the chat can call it by its name.
TEST_F(BotsTest, TheWorldsLinesNameRestaurantsOfTheMap) {
    const Player player = LogIn("phone");
    std::vector<int> restaurants;
    const Json map = Json::Parse(Files::Read(SourcePath("assets/tables/table_map.json")));
    for (const Json& row : map.Items()) {
        restaurants.push_back(row["id_map"].AsInt());
    }
    const std::int64_t team = TeamNamed(player, "Copper");
    int named = 0;
    for (const auto& [line, data] : LinesWithDataIn(team)) {
        if (!data["rest_id"].IsNumber()) continue;
        ++named;
        EXPECT_TRUE(Contains(restaurants, data["rest_id"].AsInt())) << line.Write();
    }
    EXPECT_GE(named, 2) << "the new restaurant's gift and the full upgrade";
}

}  // namespace
