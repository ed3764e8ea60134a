// What the server says on the socket, from the Engine.IO packets up: the client's session (its handshake, pings,
// connection, events and their acknowledgement ids, the server's goodbyes), then each event's arguments read as the
// game reads its results. The input holds the messages of the WebSocket, split at 0x1e as Engine.IO splits a payload;
// an empty message ends the connection, and the client comes back at once for the rest.
#include <deque>

#include "engine/core/json.h"
#include "engine/core/log_events.h"
#include "engine/net/socket_client.h"
#include "engine/net/web_socket.h"
#include "social/chat/message_data.h"
#include "social/teams/game_socket_result_base.h"
#include "social/teams/team_socket_results.h"

namespace {

using Arguments = SocketClient::Arguments;

constexpr char kSeparator = '\x1e';
// Enough for every message of the largest input, with a poll to spare for each reconnection.
constexpr int kMaxPolls = 4096;

std::deque<std::string> incoming;
std::vector<std::string> outgoing;

class ScriptedPeer final : public WebSocket {
public:
    void Poll(double) override {}
    void Send(std::string message) override { outgoing.push_back(std::move(message)); }
    void Flush() override {}

    std::optional<std::string> Receive() override {
        if (incoming.empty() || !failure_.empty()) return {};
        std::string message = std::move(incoming.front());
        incoming.pop_front();
        if (!message.empty()) return message;
        failure_ = "closed";
        return {};
    }

    const std::string& Failure() const override { return failure_; }

private:
    std::string failure_;
};

// Whatever the client sends must be a packet that a server can read.
void CheckSent(const std::string& packet) {
    if (packet == "3" || packet == "40" || packet == "41") return;
    if (!packet.starts_with("42")) __builtin_trap();
    const Json event = Json::Parse(packet.substr(2));
    if (!event.IsArray() || event.Items().empty() || !event.Items().front().IsString()) __builtin_trap();
}

// What the game reads later of a line: who answered a request, and when it ends.
void ReadLine(const std::shared_ptr<MessageData>& line) {
    if (!line) return;
    (void)line->ParseAcceptedUsers();
    (void)line->GetExpiredTime();
}

template <class Result>
void Reads(const Arguments& arguments) {
    const Result result(arguments);
    (void)result.IsSuccess();
    if constexpr (std::is_same_v<Result, SocketNewMsgResult>) ReadLine(result.msgData);
    if constexpr (std::is_same_v<Result, SocketCurrentMsgResult>) {
        if (result.messageDatas) {
            for (const auto& line : *result.messageDatas) ReadLine(line);
        }
    }
}

struct TeamEvent {
    const char* name;
    void (*read)(const Arguments&);
};

// Every event of the team's topic that the game listens to, with the result that its handler reads.
constexpr TeamEvent kTeamEvents[] = {
    {"user_connect_socket_result", Reads<GameSocketResultBase>},
    {"team_join_topic_result", Reads<GameSocketResultBase>},
    {"team_leave_topic_result", Reads<GameSocketResultBase>},
    {"team_get_current_message_result", Reads<SocketCurrentMsgResult>},
    {"team_chat_send_message_result", Reads<SocketNewMsgResult>},
    {"team_has_request_change_result", Reads<SocketNewMsgResult>},
    {"team_accept_request_boost_result", Reads<SocketNewMsgResult>},
    {"team_accept_request_coin_result", Reads<SocketNewMsgResult>},
    {"team_accept_request_heart_result", Reads<SocketNewMsgResult>},
    {"team_send_request_coin_result", Reads<GameSocketResultBase>},
    {"team_send_request_boost_result", Reads<GameSocketResultBase>},
    {"team_send_request_heart_result", Reads<GameSocketResultBase>},
    {"team_has_request_remove_result", Reads<SocketRequestRemoveResult>},
    {"team_accept_request_join_result", Reads<GameSocketResultBase>},
    {"team_reject_request_join_result", Reads<GameSocketResultBase>},
    {"team_edit_result", Reads<GameSocketResultBase>},
    {"team_moderator_change_result", Reads<GameSocketResultBase>},
    {"team_has_change_owner_result", Reads<GameSocketResultBase>},
    {"team_user_request_time_result", Reads<SocketRequestTimeResult>},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool prepared = [] {
        WebSocket::SetConnector([](const Url&, size_t) { return std::make_unique<ScriptedPeer>(); });
        // The session reports a handler's exception instead of throwing it, and the results promise never to throw.
        Log::SetPrintLevel(LogLevel::Uncaught);
        Log::Logged().Add([](LogLevel level, std::string_view) {
            if (level == LogLevel::Uncaught) __builtin_trap();
        });
        return true;
    }();
    (void)prepared;

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    incoming.clear();
    outgoing.clear();
    for (size_t start = 0; start <= input.size();) {
        const size_t end = std::min(input.find(kSeparator, start), input.size());
        incoming.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }

    auto client = std::make_unique<SocketClient>("ws://peer/", SocketOptions{.reconnectDelay = 0});
    for (const TeamEvent& event : kTeamEvents) client->On(event.name, event.read);
    // Echoed arguments must reach the server as they came. Reals that JSON cannot hold go as text, so the test is that
    // the packet reads back to the same text.
    client->On("echo", [&](const Arguments& arguments) {
        const size_t sent = outgoing.size();
        if (!client->Emit("echo", arguments)) return;
        if (outgoing.size() != sent + 1) __builtin_trap();
        const std::string_view packet = std::string_view(outgoing.back()).substr(2);
        // The handler's errors are caught for the game, so a packet that cannot be read back stops the run here.
        try {
            const Json event = Json::Parse(packet);
            if (event.Write() != packet || event.Size() != static_cast<int>(arguments.size()) + 1) __builtin_trap();
        } catch (const JsonError&) {
            __builtin_trap();
        }
    });
    // A handler may close the client or destroy it while the session is still reading.
    client->On("close", [&](const Arguments&) { client->Close(); });
    client->On("destroy", [&](const Arguments&) { client.reset(); });

    client->Open();
    for (int poll = 0; poll < kMaxPolls && client && !incoming.empty(); ++poll) {
        SocketClient::PollAll();
        if (client) client->Open();
    }
    for (const std::string& packet : outgoing) CheckSent(packet);
    return 0;
}
