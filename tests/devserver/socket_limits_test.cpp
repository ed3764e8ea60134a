#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "devserver/game_server.h"
#include "devserver/routes/team_records.h"
#include "devserver/sockets.h"
#include "devserver/store/store.h"
#include "engine/core/clock.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "harness/engine_test.h"
#include "social/teams/table_social.h"

namespace {

using namespace engine;
namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// A socket.io peer spoken by hand, packet by packet, which reads only when asked to.
class Peer {
public:
    explicit Peer(int port, int receiveBuffer = 0) : stream_(context_) {
        tcp::socket& socket = stream_.next_layer();
        socket.open(tcp::v4());
        // A small window keeps the kernel from taking in what the server would otherwise have to hold.
        if (receiveBuffer > 0) socket.set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
        socket.connect({asio::ip::address_v4::loopback(), static_cast<unsigned short>(port)});
        stream_.handshake("127.0.0.1", "/socket.io/?EIO=4&transport=websocket");
        stream_.text(true);
        Read();  // the open packet
    }

    /// Sends the connect packet with the token, and gives the answer.
    std::string SignIn(const std::string& token) {
        Send(Format(R"(40{{"token":"{}"}})", token));
        return Read().value_or("");
    }

    bool Emit(const std::string& event, const Json& payload) {
        return Send("42" + Json::MakeArray({Json(event), Json(payload.Write())}).Write());
    }

    /// Writes so many pings at once, each a whole masked frame (with a mask of zeros), as fast as a peer can.
    bool Ping(int times) {
        static constexpr char kFrame[] = {'\x81', '\x81', 0, 0, 0, 0, '2'};
        std::string frames;
        for (int i = 0; i < times; ++i) frames.append(kFrame, sizeof kFrame);
        error_code error;
        asio::write(stream_.next_layer(), asio::buffer(frames), error);
        return !error;
    }

    bool Send(const std::string& packet) {
        error_code error;
        stream_.write(asio::buffer(packet), error);
        return !error;
    }

    /// The next packet, or nothing when the connection ends first or none comes in time. After a time-out the peer
    /// reads no more.
    std::optional<std::string> Read(std::chrono::milliseconds patience = std::chrono::seconds(10)) {
        if (ended) return std::nullopt;
        boost::beast::flat_buffer buffer;
        std::optional<error_code> result;
        stream_.async_read(buffer, [&](error_code error, size_t) { result = error; });
        context_.restart();
        context_.run_for(patience);
        if (!result) {
            stream_.next_layer().close();
            context_.restart();
            context_.run();
            ended = true;
            return std::nullopt;
        }
        if (*result) {
            ended = closed = true;
            return std::nullopt;
        }
        return boost::beast::buffers_to_string(buffer.data());
    }

    /// The next event of that name, its payload parsed; null when it does not come in time.
    Json Next(const std::string& event, std::chrono::milliseconds patience = std::chrono::seconds(10)) {
        const std::string prefix = Format("42[\"{}\",", event);
        while (const std::optional<std::string> packet = Read(patience)) {
            if (packet->starts_with(prefix)) return Json::Parse(packet->substr(2)).Items().at(1);
        }
        return nullptr;
    }

    /// Whether the server closed the connection.
    bool closed = false;
    bool ended = false;

private:
    asio::io_context context_;
    boost::beast::websocket::stream<tcp::socket> stream_;
};

class SocketLimits : public GameServerTest {
protected:
    // The game's own pass phrase lets the server read the stickers that the game can draw.
    SocketLimits()
        : GameServerTest(
              {.socketSignInTime = std::chrono::seconds(1), .dataPassPhrase = Settings::Get("data_pass_phrase")}) {
        ada = LogIn("phone-a", "Ada");
        bo = LogIn("phone-b", "Bo");
        team = Found(ada, "Copper Pots");
        EXPECT_TRUE(Succeeded(Call(bo, "team_join", {{"team_id", std::to_string(team)}})));
    }

    // A peer signed in as the player and in the team's topic.
    std::unique_ptr<Peer> InTopic(const Player& player, int receiveBuffer = 0) {
        auto peer = std::make_unique<Peer>(server.Port(), receiveBuffer);
        EXPECT_TRUE(peer->SignIn(player.token).starts_with("40{")) << player.device;
        peer->Emit("team_join_topic", {{"team_id", team}});
        EXPECT_EQ(peer->Next("team_join_topic_result")["status"].AsInt(), 0);
        return peer;
    }

    // The status of the answer to a line from the peer: its own echo, or the refusal. A sticker is of the faces.
    int Say(Peer& peer, const std::string& text, int sticker = 0, int category = 1) {
        Json line{{"team_id", team}, {"msg", text}};
        if (sticker != 0) line["sticker_id"] = sticker;
        if (sticker != 0 && category != 0) line["sticker_cate"] = category;
        peer.Emit("team_chat_send_message", line);
        const Json answer = peer.Next("team_chat_send_message_result");
        return answer.IsNull() ? -1 : answer["status"].AsInt();
    }

    int StoredLines() {
        devserver::Store store(TestFolder() + "/server/server.db");
        int chat = 0;
        for (const devserver::Line& line : store.teams.RecentLines(team, 10'000)) chat += line.kind == devserver::kChat;
        return chat;
    }

    Player ada;
    Player bo;
    std::int64_t team = 0;
};

// The most that the process has held since the mark was cleared, in bytes.
long PeakResidentBytes() {
    long kilobytes = 0;
    for (const std::string& line : Strings::Split(Files::Read("/proc/self/status"), '\n')) {
        if (line.starts_with("VmHWM:")) std::sscanf(line.c_str(), "VmHWM: %ld", &kilobytes);
    }
    return kilobytes << 10;
}

void ClearPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

TEST_F(SocketLimits, APeerThatNeverReadsIsDroppedBeforeItsQueueGrowsLarge) {
    {
        devserver::Store store(TestFolder() + "/server/server.db");
        for (int i = 0; i < 100; ++i) {
            store.teams.AddLine(
                {.teamId = team, .kind = devserver::kChat, .senderId = bo.id, .msg = std::string(10'000, 'x')});
        }
    }
    const std::unique_ptr<Peer> silent = InTopic(ada, 4096);
    // Each answer carries a hundred long lines, about a megabyte, and the peer reads none until it has asked them all.
    constexpr int kAsked = 100;
    ClearPeakResident();
    const long before = PeakResidentBytes();
    for (int i = 0; i < kAsked && silent->Emit("team_get_current_message", {{"team_id", team}}); ++i) {
    }
    int answers = 0;
    while (silent->Read().has_value()) ++answers;
    EXPECT_TRUE(silent->closed);
    EXPECT_LT(answers, kAsked);
    EXPECT_LT(PeakResidentBytes() - before, 40L << 20);

    // The others go on.
    const std::unique_ptr<Peer> other = InTopic(bo);
    EXPECT_EQ(Say(*other, "still here"), 0);
}

// The game greys its send button for a while after each of the player's own text lines, and a sticker is picked in a
// window of its own; a flood that waits for neither is refused in the chat's own answer, and not stored.
TEST_F(SocketLimits, AMembersLinesKeepTheGamesWait) {
    const Json shipped = Json::Parse(Files::Read(SourcePath("assets/tables/table_social.json")));
    EXPECT_EQ(devserver::Rules().chatWaitSeconds,
              shipped.Has("timeBlockChatMsg") ? shipped["timeBlockChatMsg"].AsInt() : TableSocial{}.timeBlockChatMsg);
    const std::unique_ptr<Peer> peer = InTopic(ada);
    EXPECT_EQ(Say(*peer, "one"), 0);
    EXPECT_EQ(Say(*peer, "two"), 1);
    EXPECT_EQ(Say(*peer, "Sticker_1", 1), 0);
    EXPECT_EQ(Say(*peer, "Sticker_2", 2), 1);
    for (int i = 0; i < 500; ++i) peer->Emit("team_chat_send_message", {{"team_id", team}, {"msg", "flood"}});
    int refused = 0;
    for (int i = 0; i < 500; ++i) refused += peer->Next("team_chat_send_message_result")["status"].AsInt() == 1;
    EXPECT_EQ(refused, 500);
    EXPECT_EQ(StoredLines(), 2);

    Clock::JumpWallClock(devserver::Rules().stickerWaitSeconds);
    EXPECT_EQ(Say(*peer, "Sticker_2", 2), 0);
    EXPECT_EQ(Say(*peer, "three"), 1);
    Clock::JumpWallClock(devserver::Rules().chatWaitSeconds);
    EXPECT_EQ(Say(*peer, "three"), 0);
    // Another member has a wait of their own.
    const std::unique_ptr<Peer> other = InTopic(bo);
    EXPECT_EQ(Say(*other, "hello"), 0);
    EXPECT_EQ(StoredLines(), 5);
}

// A peer that reads nothing and pings without end has a pong queued for every ping; what the queue costs, not the few
// bytes of its pongs, is what drops it, long before the server grows large.
TEST_F(SocketLimits, APeerThatNeverReadsAndKeepsPingingIsDroppedSmall) {
    const std::unique_ptr<Peer> silent = InTopic(ada, 4096);
    ClearPeakResident();
    const long before = PeakResidentBytes();
    const auto start = std::chrono::steady_clock::now();
    const auto within = [&] { return std::chrono::steady_clock::now() - start < std::chrono::seconds(30); };
    int pings = 0;
    for (; within() && silent->Ping(10'000); pings += 10'000) {
    }
    while (silent->Read(std::chrono::seconds(2)).has_value()) {
    }
    EXPECT_TRUE(silent->closed) << pings << " pings";
    EXPECT_TRUE(within()) << pings << " pings";
    EXPECT_LT(PeakResidentBytes() - before, 50L << 20);

    const std::unique_ptr<Peer> other = InTopic(bo);
    EXPECT_EQ(Say(*other, "still here"), 0);
}

// A socket that names no player serves nobody: it is closed once its time to sign in is up, pings or not, and so is
// one whose only connect was refused.
TEST_F(SocketLimits, ASocketThatDoesNotSignInIsClosedInTime) {
    Peer quiet(server.Port());
    Peer pinging(server.Port());
    Peer refused(server.Port());
    EXPECT_TRUE(refused.SignIn("forged").starts_with("44{"));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 20 && pinging.Send("2"); ++i) {
        EXPECT_EQ(pinging.Read(), "3");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (Peer* peer : {&quiet, &pinging, &refused}) {
        EXPECT_EQ(peer->Read(std::chrono::seconds(3)), std::nullopt);
        EXPECT_TRUE(peer->closed);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

    // Connects that are refused, again and again, give it no more time.
    Peer retrying(server.Port());
    const auto retried = std::chrono::steady_clock::now();
    while (!retrying.closed && std::chrono::steady_clock::now() - retried < std::chrono::seconds(4)) {
        retrying.SignIn("forged");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    EXPECT_TRUE(retrying.closed);
    EXPECT_LT(std::chrono::steady_clock::now() - retried, std::chrono::seconds(2));

    // One that signs in stays past it.
    const std::unique_ptr<Peer> member = InTopic(ada);
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    EXPECT_EQ(Say(*member, "still here"), 0);
}

// An acknowledgement id is a counter, echoed in the answer: one of no counter's length gets no answer at all.
TEST_F(SocketLimits, AnAckIdOfNoCountersLengthIsNotEchoed) {
    const std::unique_ptr<Peer> peer = InTopic(ada);
    const std::string event =
        Json::MakeArray({Json("team_user_request_time"), Json(Json{{"team_id", team}}.Write())}).Write();
    peer->Send("42" + std::string(500'000, '7') + event);
    peer->Send("427" + event);
    std::vector<std::string> acks;
    while (const auto packet = peer->Read(std::chrono::milliseconds(500))) {
        if (packet->starts_with("43")) acks.push_back(packet->substr(0, 4));
    }
    EXPECT_EQ(acks, std::vector<std::string>{"437["});
}

// The wait of a line is that of what the team mates' games show: a text under a sticker id that draws no sticker (no
// category, an unknown one, or an id that its category lacks) waits as text, and a real sticker as a sticker.
TEST_F(SocketLimits, ALineWaitsAsWhatTheGameShowsIt) {
    const std::unique_ptr<Peer> peer = InTopic(ada);
    const double stickerWait = devserver::Rules().stickerWaitSeconds + 0.05;
    const double textWait = devserver::Rules().chatWaitSeconds - stickerWait;
    struct Case {
        int sticker;
        int category;
    };
    for (const Case& text : {Case{3, 0}, Case{3, 77}, Case{999, 1}}) {
        SCOPED_TRACE(Format("sticker {} of category {}", text.sticker, text.category));
        EXPECT_EQ(Say(*peer, "a text", text.sticker, text.category), 0);
        Clock::JumpWallClock(stickerWait);
        EXPECT_EQ(Say(*peer, "too soon", text.sticker, text.category), 1);
        EXPECT_EQ(Say(*peer, "face_wink", 3), 0) << "a sticker keeps its own wait";
        Clock::JumpWallClock(textWait);
        EXPECT_EQ(Say(*peer, "in time", text.sticker, text.category), 0);
        Clock::JumpWallClock(devserver::Rules().chatWaitSeconds);
    }
}

// Every connect packet starts the session anew: one with a bad token leaves it signed out, in no room.
TEST_F(SocketLimits, ARefusedSecondConnectSignsTheSessionOut) {
    const std::unique_ptr<Peer> peer = InTopic(ada);
    EXPECT_TRUE(peer->SignIn("forged").starts_with("44{")) << "refused";
    const std::unique_ptr<Peer> other = InTopic(bo);
    EXPECT_EQ(Say(*other, "can you hear me"), 0);
    peer->Emit("team_get_current_message", {{"team_id", team}});
    EXPECT_EQ(peer->Read(std::chrono::milliseconds(500)), std::nullopt);
    EXPECT_FALSE(peer->closed);
}

// A deleted account's team goes on without it, and its own socket is closed rather than left hearing the chat.
TEST_F(SocketLimits, DeletingTheAccountEndsItsSockets) {
    const std::unique_ptr<Peer> peer = InTopic(bo);
    const std::unique_ptr<Peer> owner = InTopic(ada);
    ASSERT_TRUE(Succeeded(Post("/apix/user_delete_account%20", "", bo.token).json));
    const Json left = owner->Next("team_chat_send_message_result");
    EXPECT_EQ(left["data"]["request_type"].AsInt(), devserver::kMemberLeft);
    EXPECT_EQ(left["data"]["msg"].AsString(), "Bo left the team.");

    std::vector<std::string> heard;
    while (const auto packet = peer->Read()) heard.push_back(*packet);
    EXPECT_TRUE(peer->closed);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "41");
}

// One account's sockets are as many as its games need: past them, the newest wins, and the one signed in the longest
// ago is told to go, so that it does not come back. Another account's are not touched.
TEST_F(SocketLimits, AnAccountsOldestSocketMakesRoomForItsNewest) {
    std::vector<std::unique_ptr<Peer>> adas;
    for (size_t i = 0; i < devserver::Sockets::kPerAccount; ++i) adas.push_back(InTopic(ada));
    const std::unique_ptr<Peer> bos = InTopic(bo);
    adas.push_back(InTopic(ada));

    std::vector<std::string> heard;
    while (const auto packet = adas.front()->Read(std::chrono::seconds(3))) heard.push_back(*packet);
    EXPECT_TRUE(adas.front()->closed);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "41");
    ASSERT_EQ(Say(*bos, "still here"), 0);
    for (size_t i = 1; i < adas.size(); ++i) {
        EXPECT_EQ(adas[i]->Next("team_chat_send_message_result")["data"]["msg"].AsString(), "still here") << i;
    }
}

// What a deleted player wrote leaves the chat, in the team they had left before as in their last; the notices of their
// coming and going stay, without their name or id.
TEST_F(SocketLimits, ADeletedPlayersLinesKeepNothingOfThem) {
    const std::unique_ptr<Peer> owner = InTopic(ada);
    {
        const std::unique_ptr<Peer> peer = InTopic(bo);
        ASSERT_EQ(Say(*peer, "Bo's secret recipe"), 0);
    }
    const Json said = owner->Next("team_chat_send_message_result");
    ASSERT_EQ(said["data"]["msg"].AsString(), "Bo's secret recipe");
    const Player cy = LogIn("phone-c", "Cy");
    const std::int64_t second = Found(cy, "Night Bakers");
    ASSERT_TRUE(Succeeded(Call(bo, "team_join", {{"team_id", std::to_string(second)}})));
    ASSERT_TRUE(Succeeded(Post("/apix/user_delete_account%20", "", bo.token).json));

    const Json removed = owner->Next("team_has_request_remove_result");
    EXPECT_EQ(removed["data"].Write(), Json::MakeArray({said["data"]["request_id"]}).Write());

    devserver::Store store(TestFolder() + "/server/server.db");
    EXPECT_TRUE(store.teams.LinesOf(bo.id).empty());
    for (const std::int64_t id : {team, second}) {
        std::vector<std::string> notices;
        for (const devserver::Line& line : store.teams.RecentLines(id, 100)) {
            EXPECT_NE(line.kind, devserver::kChat) << line.msg;
            EXPECT_EQ(line.fullName.find("Bo"), std::string::npos) << line.msg;
            if (line.senderId == 0) notices.push_back(line.msg);
        }
        // Bo's joining and leaving of each team.
        EXPECT_EQ(notices, (std::vector<std::string>{"A chef joined the team.", "A chef left the team."})) << id;
    }
}

// A deleted helper's gifts stay in the asker's inbox, to be claimed once, and the requests keep their count of answers;
// neither the mail rows nor the answered-by lists say who any more. Another helper's stay as they were.
TEST_F(SocketLimits, ADeletedHelpersGiftsAndAnswersKeepNothingOfThem) {
    const Player cy = LogIn("phone-c", "Cy");
    ASSERT_TRUE(Succeeded(Call(cy, "team_join", {{"team_id", std::to_string(team)}})));
    const Json asked = Call(ada, "team_send_request_heart", {{"team_id", std::to_string(team)}});
    ASSERT_TRUE(Succeeded(asked)) << asked.Write();
    const std::int64_t request = asked["data"]["request_id"].AsLong();
    for (const Player* helper : std::initializer_list<const Player*>{&bo, &cy}) {
        const std::unique_ptr<Peer> peer = InTopic(*helper);
        peer->Emit("team_accept_request_heart", {{"team_id", team}, {"request_id", request}});
        ASSERT_EQ(peer->Next("team_accept_request_heart_result")["status"].AsInt(), 0) << helper->device;
    }
    ASSERT_TRUE(Succeeded(Post("/apix/user_delete_account%20", "", bo.token).json));

    std::map<std::string, std::string> gifts;
    const Json inbox = Call(ada, "email_user_get_new");
    for (const Json& mail : inbox["data"].Items()) {
        EXPECT_EQ(mail.Write().find("Bo"), std::string::npos) << mail.Write();
        gifts[mail["sent_by"].AsString()] = std::to_string(mail["id"].AsLong());
        EXPECT_EQ(Json::Parse(mail["gift"].AsString()).Items().at(0)["type"].AsInt(), 10) << "a life";
        EXPECT_EQ(mail["content"].AsString(), mail["sent_by"].AsString() + " helped you out. Here is the gift.");
    }
    ASSERT_EQ(gifts.size(), 2);
    ASSERT_TRUE(gifts.contains("Team") && gifts.contains("Cy"));
    {
        devserver::Store store(TestFolder() + "/server/server.db");
        for (const devserver::Letter& letter : store.mail.Inbox(ada.id)) {
            EXPECT_NE(letter.senderId, bo.id);
            EXPECT_EQ(letter.content.Write().find("Bo"), std::string::npos) << letter.content.Write();
        }
        const std::optional<devserver::Line> line = store.teams.FindLine(request);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->acceptedUsers, (std::vector<std::string>{"0", std::to_string(cy.id)}));
        EXPECT_TRUE(store.teams.LinesAnsweredBy(bo.id).empty());
    }
    const std::unique_ptr<Peer> asker = InTopic(ada);
    asker->Emit("team_get_current_message", {{"team_id", team}});
    const Json current = asker->Next("team_get_current_message_result");
    bool listed = false;
    for (const Json& line : current["data"].Items()) {
        if (line["request_id"].AsLong() != request) continue;
        listed = true;
        EXPECT_EQ(line["accepted_number"].AsInt(), 2);
        EXPECT_EQ(line["accepted_users"].AsString(), Json::MakeArray({Json("0"), Json(std::to_string(cy.id))}).Write());
    }
    EXPECT_TRUE(listed) << current.Write();

    EXPECT_TRUE(Succeeded(Call(ada, "email_user_claim_gift_new", {{"email_id", gifts["Team"]}})));
    EXPECT_FALSE(Succeeded(Call(ada, "email_user_claim_gift_new", {{"email_id", gifts["Team"]}})));
    EXPECT_EQ(Call(ada, "email_user_get_new")["data"].Size(), 1);
}

}  // namespace

// A socket lasts no longer than the session that signed it in: a logout ends every socket of it, and so does a login of
// its device to another account. The player's other sessions go on, and so does a socket whose device logs in to the
// same account again.
TEST_F(SocketLimits, EndingASessionEndsItsSockets) {
    const auto ended = [](Peer& peer) {
        std::vector<std::string> heard;
        while (const auto packet = peer.Read(std::chrono::seconds(3))) heard.push_back(*packet);
        return peer.closed && !heard.empty() && heard.back() == "41";
    };
    const auto signedIn = [](Peer& peer) {
        peer.Emit("user_connect_socket", Json::MakeObject());
        const Json answer = peer.Next("user_connect_socket_result");
        return !answer.IsNull() && answer["status"].AsInt() == 0;
    };
    const auto signIn = [&](const std::string& token) {
        auto peer = std::make_unique<Peer>(server.Port());
        EXPECT_TRUE(peer->SignIn(token).starts_with("40{"));
        return peer;
    };

    const std::unique_ptr<Peer> bosChat = InTopic(bo);
    const std::unique_ptr<Peer> bosOther = signIn(bo.token);
    const std::unique_ptr<Peer> adas = InTopic(ada);
    ASSERT_TRUE(Succeeded(Post("/apix/user_logout", "device_id=phone-b&refresh_token=" + bo.refresh).json));
    EXPECT_TRUE(ended(*bosChat));
    EXPECT_TRUE(ended(*bosOther));
    EXPECT_EQ(Say(*adas, "still here"), 0);

    const Json again =
        Post("/apix/user_login_by_device_id", Format("device_id=phone-a&user_id={}", ada.id), ada.token).json;
    ASSERT_TRUE(Succeeded(again)) << again.Write();
    EXPECT_EQ(again["data"]["user_id"].AsLong(), ada.id);
    EXPECT_TRUE(signedIn(*adas));

    // Cy plays on a tablet, and then on Ada's phone too.
    const auto signInAsCy = [&](const std::string& device, const std::string& token) {
        const Json reply =
            Post("/apix/user_login_by_cloud_username", "device_id=" + device + "&login_type=1&username=cy", token).json;
        EXPECT_TRUE(Succeeded(reply)) << reply.Write();
        return reply;
    };
    const std::unique_ptr<Peer> cysTablet = signIn(signInAsCy("tablet", "")["accessToken"].AsString());
    const Json onPhone = signInAsCy("phone-a", again["accessToken"].AsString());
    EXPECT_NE(onPhone["data"]["user_id"].AsLong(), ada.id);
    EXPECT_TRUE(ended(*adas));
    EXPECT_TRUE(signedIn(*cysTablet));

    const std::unique_ptr<Peer> cysPhone = signIn(onPhone["accessToken"].AsString());
    ASSERT_TRUE(Succeeded(
        Post("/apix/user_logout", "device_id=phone-a&refresh_token=" + onPhone["refreshToken"].AsString()).json));
    EXPECT_TRUE(ended(*cysPhone));
    EXPECT_TRUE(signedIn(*cysTablet));
}
