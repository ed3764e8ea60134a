#include <cstdio>

#include "devserver/game_server.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "harness/engine_test.h"

namespace {

using namespace engine;

class TeamSocketPeers : public GameServerTest {
protected:
    TeamSocketPeers()
        : GameServerTest(
              {.pingInterval = std::chrono::milliseconds(100), .pingTimeout = std::chrono::milliseconds(200)}) {}

    void SetUp() override {
        if (!Files::FolderExists(SourcePath("tests/node_modules/socket.io-client"))) {
            GTEST_SKIP() << "Run npm ci in tests/";
        }
    }

    // Runs the peers to the end and gives what they heard.
    static Json RunPeers(int port, const Player& a, const Player& b, const Player& c, std::int64_t team) {
        const std::string command = Format("node '{}' {} {} {} {} {} 2>&1", SourcePath("tests/devserver/peers.js"),
                                           port, a.token, b.token, c.token, team);
        FILE* output = ::popen(command.c_str(), "r");
        std::string text;
        char buffer[4096];
        for (size_t read = 0; (read = std::fread(buffer, 1, sizeof buffer, output)) > 0;) text.append(buffer, read);
        ::pclose(output);
        // The summary is the last line; node may have warned before it.
        const std::vector<std::string> lines = Strings::Split(Strings::Trim(text), '\n');
        return Json::Parse(lines.empty() ? "{}" : lines.back());
    }
};

TEST_F(TeamSocketPeers, TwoOfOneTeamHearALineAndAnOutsiderCannotJoinOrSpeak) {
    const Player a = LogIn("phone-a", "Ada");
    const Player b = LogIn("phone-b", "Bo");
    const Player c = LogIn("phone-c", "Cy");
    const std::int64_t team = Found(a, "Copper Pots");
    ASSERT_TRUE(Succeeded(Call(b, "team_join", {{"team_id", std::to_string(team)}})));

    const Json heard = RunPeers(server.Port(), a, b, c, team);
    ASSERT_FALSE(heard.Has("error")) << heard.Write();
    EXPECT_EQ(heard["forged"].AsString(), "not logged in");
    EXPECT_EQ(heard["tokenless"].AsString(), "not logged in");
    EXPECT_EQ(heard["greetingOfAnother"].AsInt(), 1);
    EXPECT_EQ(heard["joined"].Write(), R"({"a":0,"b":0,"c":1})");

    // Both members hear the line, the sender too, under the sender's stored name and without the control character.
    for (const char* member : {"a", "b"}) {
        const Json& line = heard["line"][member];
        EXPECT_EQ(line["msg"].AsString(), "hello team") << member;
        EXPECT_EQ(line["fullname"].AsString(), "Ada") << member;
        EXPECT_EQ(line["user_id"].AsLong(), a.id) << member;
    }
    EXPECT_FALSE(heard["outsiderHeard"].AsBool());
    EXPECT_EQ(heard["outsiderLine"].AsInt(), 1);

    // A help is answered once by each team mate, never by its asker, and its gift waits in the asker's mail.
    EXPECT_EQ(heard["request"]["request_type"].AsInt(), 0);
    EXPECT_EQ(heard["ownAnswer"].AsInt(), 1);
    EXPECT_EQ(heard["answers"].Write(), "[0,1]");
    EXPECT_TRUE(heard["changeHeardByAsker"].AsBool());
    const Json mail = Json::Parse(Get(Format("/dev/mail?user_id={}", a.id)).body);
    ASSERT_EQ(mail.Size(), 1);
    EXPECT_EQ(mail.Items()[0]["content"]["type"].AsString(), "heart");
    EXPECT_EQ(Json::Parse(Get(Format("/dev/mail?user_id={}", b.id)).body).Size(), 0);

    EXPECT_TRUE(heard["stillConnected"].AsBool());
}

}  // namespace
