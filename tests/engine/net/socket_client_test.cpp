#include "engine/net/socket_client.h"

#include <thread>

#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "engine/net/network.h"
#include "engine/net/peer.h"
#include "engine/net/stopwatch.h"
#include "harness/engine_test.h"

namespace {

class SocketClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Files::FolderExists(SourcePath("tests/node_modules/socket.io")))
            GTEST_SKIP() << "Run npm install in tests/";
    }

    void Open(const std::string& address, const SocketOptions& options = {}) {
        heard.clear();
        client = std::make_unique<SocketClient>(address, options);
        for (const char* event : {"connect", "disconnect", "connect_error", "reconnect", "reconnect_failed", "echo"}) {
            client->On(event, [this, event](const SocketClient::Arguments& arguments) {
                heard[event].push_back(Json::MakeArray(arguments).Write());
            });
        }
        client->Open();
    }

    // Runs frames at about their real pace, for what the server does in its own time.
    bool Hears(const std::string& event, size_t times = 1, double realSeconds = 10) {
        for (const Stopwatch waited; heard[event].size() < times && waited.Seconds() < realSeconds;) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return heard[event].size() >= times;
    }

    std::map<std::string, std::vector<std::string>> heard;
    std::unique_ptr<SocketClient> client;
};

TEST_F(SocketClientTest, ConnectsEmitsAndAnswersPings) {
    const Peer peer;
    Open(peer.Address());
    EXPECT_FALSE(client->Emit("echo"));
    ASSERT_TRUE(Hears("connect"));
    EXPECT_FALSE(Hears("disconnect", 1, 1.5));

    client->Emit("echo", {Json("{\"é\":1}"), Json{{"n", 2}}});
    ASSERT_TRUE(Hears("echo"));
    EXPECT_EQ(heard["echo"][0], R"(["{\"é\":1}",{"n":2}])");
}

TEST_F(SocketClientTest, ReconnectsAfterLosingTheServerOrTheNetwork) {
    Peer peer;
    Open(peer.Address("/socket.io/"));
    ASSERT_TRUE(Hears("connect"));
    peer.Kill();
    ASSERT_TRUE(Hears("disconnect"));
    RunFor(1.9f);
    EXPECT_TRUE(heard["connect_error"].empty());
    ASSERT_TRUE(Hears("connect_error"));
    peer.Start();
    ASSERT_TRUE(Hears("connect", 2));

    Network::SetEnabled(false);
    RunFor(30);
    EXPECT_FALSE(client->IsConnected());
    Network::SetEnabled(true);
    ASSERT_TRUE(Hears("reconnect", 2));
    client->Emit("echo");
    EXPECT_TRUE(Hears("echo"));
}

TEST_F(SocketClientTest, NoticesAFrozenServerAndGivesUpAfterItsAttempts) {
    const Peer peer;
    Open(peer.Address(), {.maxReconnectAttempts = 1, .connectTimeout = 1});
    ASSERT_TRUE(Hears("connect"));
    client->Emit("freeze");
    ASSERT_TRUE(Hears("reconnect_failed"));
    EXPECT_EQ(heard["disconnect"], std::vector<std::string>{R"(["ping timeout"])"});
    EXPECT_EQ(heard["connect_error"], std::vector<std::string>{R"(["timeout"])"});
}

TEST_F(SocketClientTest, IgnoresMalformedPacketsAndDropsOversizedOnes) {
    const Peer peer;
    Open(peer.Address(), {.maxMessageBytes = 10'000});
    ASSERT_TRUE(Hears("connect"));
    client->Emit("raw",
                 {"2", "2[\"echo\",", "2[]", "2[7]", "2{}", "9", "2" + std::string(5000, '['), "27[\"echo\",1]"});
    ASSERT_TRUE(Hears("echo"));
    EXPECT_EQ(heard["echo"], std::vector<std::string>{"[1]"});

    client->Emit("flood", {20'000});
    EXPECT_TRUE(Hears("disconnect"));
    EXPECT_EQ(heard["echo"].size(), 1u);
}

TEST_F(SocketClientTest, StaysAwayWhenSentOffAndMayBeDestroyedByAHandler) {
    const Peer peer;
    Open(peer.Address());
    ASSERT_TRUE(Hears("connect"));
    client->Emit("kick");
    ASSERT_TRUE(Hears("disconnect"));
    RunFor(30);
    EXPECT_FALSE(client->IsConnected());

    client->Open();
    ASSERT_TRUE(Hears("connect", 2));
    client->On("echo", [this](const SocketClient::Arguments&) { client.reset(); });
    client->Emit("raw", {"2[\"echo\"]", "2[\"echo\"]"});
    ASSERT_TRUE(Hears("echo"));
    EXPECT_FALSE(Hears("echo", 2, 0.1));
}

TEST_F(SocketClientTest, ChecksTheCertificateAndItsHost) {
    const Peer peer(Peer::Security::Tls);
    Open(peer.Address("", "localhost"));
    EXPECT_TRUE(Hears("connect_error"));
    Settings::Set("ca_file", peer.CertificateFile());
    Open(peer.Address("", "127.0.0.1"));
    EXPECT_TRUE(Hears("connect_error"));
    Open(peer.Address("", "localhost"));
    EXPECT_TRUE(Hears("connect"));
}

}  // namespace
