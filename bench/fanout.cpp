#include "bench/fanout.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bench/frame_recorder.h"
#include "devserver/server.h"
#include "devserver/store/store.h"
#include "engine/engine.h"
#include "engine/io/temporary_folder.h"
#include "engine/net/curl_library.h"
#include "engine/net/network.h"
#include "engine/net/socket_client.h"
#include "engine/net/web_socket.h"

namespace bench {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr double kLinePatienceSeconds = 5;
constexpr double kPercentile = 0.99;
constexpr int kWarmUpLines = 5;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A form posted as a phone posts it, with the bearer token when there is one; the reply's JSON.
engine::Json Post(const std::string& url, const std::string& form, const std::string& token = {}) {
    std::string body;
    const curl_write_callback append = [](char* bytes, size_t, size_t count, void* into) {
        static_cast<std::string*>(into)->append(bytes, count);
        return count;
    };
    // Through the library that the game loads when it first needs it: linked in, it would slow every launch that the
    // bench times.
    const engine::CurlLibrary& curl = engine::Curl();
    CURL* handle = curl.easy_init();
    curl_slist* headers = nullptr;
    if (!token.empty()) headers = curl.slist_append(headers, ("Authorization: Bearer " + token).c_str());
    curl.easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl.easy_setopt(handle, CURLOPT_PROXY, "");
    curl.easy_setopt(handle, CURLOPT_TIMEOUT_MS, 20000L);
    curl.easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl.easy_setopt(handle, CURLOPT_WRITEFUNCTION, append);
    curl.easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    curl.easy_setopt(handle, CURLOPT_POSTFIELDS, form.c_str());
    const CURLcode code = curl.easy_perform(handle);
    curl.slist_free_all(headers);
    curl.easy_cleanup(handle);
    if (code != CURLE_OK) throw std::runtime_error(Format("{}: {}", url, curl.easy_strerror(code)));
    return engine::Json::Parse(body);
}

// The least server that a WebSocket message can cross: whatever one connection says goes to every connection, as it
// is, from one thread. What the development server adds to that, its rooms, records and socket protocol, is what the
// figure weighs.
class BareBroadcast {
public:
    BareBroadcast() : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
        Accept();
        thread_ = std::thread([this] { io_.run(); });
    }
    ~BareBroadcast() {
        io_.stop();
        thread_.join();
    }
    int Port() const { return acceptor_.local_endpoint().port(); }

private:
    struct Peer : std::enable_shared_from_this<Peer> {
        Peer(tcp::socket socket, BareBroadcast& owner) : stream(std::move(socket)), owner(owner) {}

        void Start() {
            stream.text(true);
            stream.async_accept([self = shared_from_this()](beast::error_code error) {
                if (error) return;
                self->owner.peers_.push_back(self);
                self->Read();
            });
        }
        void Read() {
            stream.async_read(buffer, [self = shared_from_this()](beast::error_code error, size_t) {
                if (error) return;
                const auto message = std::make_shared<const std::string>(beast::buffers_to_string(self->buffer.data()));
                self->buffer.consume(self->buffer.size());
                for (const std::weak_ptr<Peer>& entry : self->owner.peers_) {
                    if (const std::shared_ptr<Peer> peer = entry.lock()) peer->Queue(message);
                }
                self->Read();
            });
        }
        void Queue(std::shared_ptr<const std::string> message) {
            outgoing.push_back(std::move(message));
            if (outgoing.size() == 1) Write();
        }
        void Write() {
            stream.async_write(asio::buffer(*outgoing.front()),
                               [self = shared_from_this()](beast::error_code error, size_t) {
                                   if (error) return;
                                   self->outgoing.pop_front();
                                   if (!self->outgoing.empty()) self->Write();
                               });
        }

        beast::websocket::stream<tcp::socket> stream;
        beast::flat_buffer buffer;
        std::deque<std::shared_ptr<const std::string>> outgoing;
        BareBroadcast& owner;
    };

    void Accept() {
        acceptor_.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (!error) std::make_shared<Peer>(std::move(socket), *this)->Start();
            Accept();
        });
    }

    asio::io_context io_;
    tcp::acceptor acceptor_;
    std::vector<std::weak_ptr<Peer>> peers_;
    std::thread thread_;
};

// Sends each line from the first client and waits until every client has heard it; gives each delivery's time.
// `send` sends a text, `poll` lets every client take what has come, and `heard` marks client i as having heard it.
template <typename Send, typename Poll>
std::vector<double> Deliveries(int clients, int lines, std::vector<int>& heardLine, Send send, Poll poll) {
    std::vector<double> times;
    for (int line = -kWarmUpLines; line < lines; ++line) {
        std::ranges::fill(heardLine, -1 - kWarmUpLines - 1);
        const Clock::time_point sent = Clock::now();
        send(line);
        std::vector<double> lineTimes(clients, -1);
        int heard = 0;
        while (heard < clients) {
            if (SecondsSince(sent) > kLinePatienceSeconds) {
                throw std::runtime_error(Format("{} of {} clients heard line {}", heard, clients, line));
            }
            poll();
            for (int client = 0; client < clients; ++client) {
                if (lineTimes[client] < 0 && heardLine[client] == line) {
                    lineTimes[client] = SecondsSince(sent);
                    ++heard;
                }
            }
        }
        if (line >= 0) times.insert(times.end(), lineTimes.begin(), lineTimes.end());
    }
    return times;
}

double Fanout(int clients, int lines) {
    // An offline game played before in this process leaves the network switched off, and the clients would never
    // connect.
    engine::Network::SetEnabled(true);
    const engine::TemporaryFolder folder;
    devserver::Server server({.dataFolder = folder.Path()});
    std::vector<std::pair<std::int64_t, std::string>> players;
    for (int i = 0; i < clients; ++i) {
        const engine::Json reply = Post(server.Url("/apix/user_login_by_device_id"), Format("device_id=fanout-{}", i));
        players.emplace_back(reply["data"]["user_id"].AsLong(), reply["accessToken"].AsString());
    }
    const engine::Json founded =
        Post(server.Url("/apix/team_create"),
             "team_name=Fanout%20Kitchen&team_type=0&team_description=Many%20cooks&team_avatar_id=1&require_star=0",
             players[0].second);
    if (founded["status"].AsInt() != 0) throw std::runtime_error("the team was not founded: " + founded.Write());
    const std::int64_t teamId = engine::Json::Parse(founded["data"]["team_info"].AsString())["id"].AsLong();
    {
        // More members than a team may take by the rules: the figure is about the room, not the capacity.
        devserver::Store store(folder.Path() + "/server.db");
        for (size_t i = 1; i < players.size(); ++i) store.teams.AddMember(teamId, players[i].first);
    }

    std::vector<int> heardLine(clients, -1000);
    int joined = 0;
    std::vector<std::unique_ptr<engine::SocketClient>> sockets;
    for (int i = 0; i < clients; ++i) {
        engine::SocketOptions options{.reconnect = false};
        options.auth = [token = players[i].second] { return engine::Json{{"token", token}}; };
        auto socket = std::make_unique<engine::SocketClient>(server.Url(), options);
        socket->On("team_join_topic_result", [&joined](const engine::SocketClient::Arguments&) { ++joined; });
        socket->On("team_chat_send_message_result", [&heardLine, i](const engine::SocketClient::Arguments& arguments) {
            if (arguments.empty()) return;
            const std::string text = arguments[0]["data"]["msg"].AsString();
            if (text.starts_with("line ")) heardLine[i] = std::stoi(text.substr(5));
        });
        socket->On("connect", [socket = socket.get(), teamId](const engine::SocketClient::Arguments&) {
            socket->Emit("team_join_topic", {engine::Json(engine::Json{{"team_id", teamId}}.Write())});
        });
        socket->Open();
        sockets.push_back(std::move(socket));
    }
    const Clock::time_point opened = Clock::now();
    while (joined < clients) {
        if (SecondsSince(opened) > 30) throw std::runtime_error(Format("{} of {} clients joined", joined, clients));
        engine::SocketClient::PollAll();
    }
    // Each line from the next member in turn: the server refuses a member's second line within the wait that the game
    // keeps after each, and a team of this many needs no member to speak twice.
    const auto send = [&](int line) {
        const engine::Json payload{{"team_id", teamId}, {"msg", Format("line {}", line)}};
        sockets[size_t(line + kWarmUpLines) % sockets.size()]->Emit("team_chat_send_message",
                                                                    {engine::Json(payload.Write())});
    };
    const std::vector<double> times =
        Deliveries(clients, lines, heardLine, send, [] { engine::SocketClient::PollAll(); });
    for (const auto& socket : sockets) socket->Close();
    return Percentile(times, kPercentile);
}

double Bare(int clients, int lines) {
    BareBroadcast server;
    const auto url = engine::Url::Parse(Format("ws://127.0.0.1:{}/", server.Port()));
    std::vector<std::unique_ptr<engine::WebSocket>> sockets;
    for (int i = 0; i < clients; ++i) sockets.push_back(engine::WebSocket::Connect(*url, size_t{1} << 20));
    std::vector<int> heardLine(clients, -1000);
    const auto poll = [&] {
        for (size_t i = 0; i < sockets.size(); ++i) {
            sockets[i]->Poll();
            if (!sockets[i]->Failure().empty()) throw std::runtime_error(sockets[i]->Failure());
            while (const std::optional<std::string> message = sockets[i]->Receive()) {
                if (message->starts_with("line ")) heardLine[i] = std::stoi(message->substr(5));
            }
        }
    };
    // Every connection has said hello and been heard before the timing starts.
    for (auto& socket : sockets) socket->Send("hello");
    const Clock::time_point opened = Clock::now();
    while (SecondsSince(opened) < 1) poll();
    const std::vector<double> times = Deliveries(
        clients, lines, heardLine,
        [&](int line) { sockets[size_t(line + kWarmUpLines) % sockets.size()]->Send(Format("line {}", line)); }, poll);
    return Percentile(times, kPercentile);
}

}  // namespace

FanoutResult MeasureSocketFanout(int clients, int lines) {
    return {.fanout = Fanout(clients, lines), .bare = Bare(clients, lines)};
}

}  // namespace bench
