/*
 * Keeps socket.io connections going as state machines that the frame's poll advances. PollAll
 * visits the living sessions; a session's Poll starts a due retry, then pumps its WebSocket, whose
 * packets pass through Handle to finish the handshake, answer pings or raise events for the
 * handlers. Failures end in Drop, which schedules another attempt or closes. SocketClient only
 * forwards to its Session, while the registry holds weak references, so a session lasts as long as
 * its client or the poll that is running it.
 */
#include "engine/net/socket_client.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/clock.h"
#include "engine/net/network.h"
#include "engine/net/stopwatch.h"
#include "engine/net/web_socket.h"

namespace engine {
namespace {

// A packet starts with its Engine.IO type; a message (4) goes on with its socket.io type.
constexpr std::string_view kOpen = "0";
constexpr std::string_view kClose = "1";
constexpr std::string_view kPing = "2";
constexpr std::string_view kPong = "3";
constexpr std::string_view kConnect = "40";
constexpr std::string_view kDisconnect = "41";
constexpr std::string_view kEvent = "42";
constexpr std::string_view kConnectError = "44";

// Between slices Poll looks again at the turn, the patience and whether an answer came, so this
// bounds how late it notices them.
constexpr double kWaitSliceSeconds = 0.01;
// Not every event is answered, so under the virtual clock an answer gets only a part of the patience.
constexpr double kAnswerPatience = 0.2;

std::optional<Url> EndpointOf(std::string_view address) {
    std::optional<Url> url = Url::Parse(address);
    if (!url || !(url->IsSecure() || url->scheme == "http" || url->scheme == "ws")) return {};
    // Curl reports the path "/" for an address that has none, so both spellings get the default. A
    // query of the caller's stays in front: "a=1" becomes "a=1&EIO=4&transport=websocket".
    if (url->path == "/") url->path = "/socket.io/";
    url->query += url->query.empty() ? "EIO=4&transport=websocket" : "&EIO=4&transport=websocket";
    return url;
}

}  // namespace

// The client's state. A poll holds it, so that a handler may destroy the client.
class SocketClient::Session {
public:
    // Closed and WaitingToRetry have no socket. Connecting may lack one too, when the address is
    // invalid or the network is off; the next poll then drops the attempt.
    enum class State { Closed, WaitingToRetry, Connecting, Connected };

    static std::vector<std::weak_ptr<Session>>& All() {
        static std::vector<std::weak_ptr<Session>> sessions;
        return sessions;
    }

    Session(std::string_view url, const SocketOptions& options) : endpoint_(EndpointOf(url)), options_(options) {}

    void Open() {
        if (state_ != State::Closed) return;
        attempts_ = 0;
        Connect();
    }

    void Close() {
        // The goodbye has to be sent and flushed before Enter destroys the socket along with its
        // queue.
        if (state_ == State::Connected && Network::IsEnabled()) {
            socket_->Send(std::string(kDisconnect));
            socket_->Flush();
        }
        Enter(State::Closed);
    }

    bool IsConnected() const { return state_ == State::Connected; }

    // The event "move" with the argument 3 is sent as 42 followed by the array ["move", 3].
    // Sending also restarts the wait for an answer, which matters only under the virtual clock.
    bool Emit(std::string_view event, const Arguments& arguments) {
        if (state_ != State::Connected || !Network::IsEnabled()) return false;
        Json packet = Json::MakeArray({Json(event)});
        for (const Json& argument : arguments) packet.Append(argument);
        socket_->Send(std::string(kEvent) + packet.Write());
        awaitsAnswer_ = true;
        waited_.Restart();
        return true;
    }

    void Poll() {
        if (state_ == State::WaitingToRetry && Clock::RealTime() >= deadline_) Retry();
        // Retry has raised an event by now, and its handler may have closed the client.
        if (state_ != State::Connecting && state_ != State::Connected) return;
        // Open itself reports no failure: a bad address or a network that is off surfaces here, so
        // connect_error comes from a poll and not from inside the caller's Open.
        if (!socket_ || !Network::IsEnabled()) return Drop(endpoint_ ? "the network is off" : "the address is invalid");

        const int turn = turn_;
        // One pass without waiting is made under either clock. Only the virtual clock adds waiting
        // passes, and a changed turn ends them, because the connection they waited for is gone.
        Pump(0);
        while (turn == turn_ && Clock::IsVirtual() && IsWorthWaitingFor()) Pump(kWaitSliceSeconds);
        if (turn != turn_) return;
        if (state_ == State::Connecting && Clock::RealTime() >= deadline_) return Drop("timeout");
        if (state_ == State::Connected && silence_.Seconds() > silenceLimit_) Drop("ping timeout");
    }

    std::multimap<std::string, Handler, std::less<>> handlers;

private:
    // Leaves the current connection behind. Code that has run a handler compares `turn_` to learn whether it did this.
    void Enter(State state) {
        state_ = state;
        socket_.reset();
        ++turn_;
    }

    void Connect() {
        Enter(State::Connecting);
        if (endpoint_ && Network::IsEnabled()) socket_ = WebSocket::Connect(*endpoint_, options_.maxMessageBytes);
        // Counts on the game's clock, while waited_ below counts real seconds for the patience.
        deadline_ = Clock::RealTime() + options_.connectTimeout;
        waited_.Restart();
    }

    void Retry() {
        Connect();
        Raise("reconnect_attempt", {Json(attempts_)});
    }

    // The reason is taken by value because Pump passes the socket's own failure text, and Enter
    // destroys that socket before the reason is raised.
    void Drop(std::string reason, bool mayRetry = true) {
        const bool wasConnected = IsConnected();
        const bool wantsRetry = mayRetry && options_.reconnect;
        // With a limit of 3, the first drop and two failed retries each schedule another attempt;
        // the third failed retry finds attempts_ at 3 and closes.
        const bool exhausted = options_.maxReconnectAttempts > 0 && attempts_ >= options_.maxReconnectAttempts;
        Enter(wantsRetry && !exhausted ? State::WaitingToRetry : State::Closed);
        // With the default options the waits are 2, 4, 8 and then 10 seconds. The cap is never
        // below the first delay, so a delay of 30 with a maximum of 10 still waits 30. State and
        // deadline are settled before the handlers run, so that an Open or Close of theirs is not
        // overwritten.
        const double delay = options_.reconnectDelay * std::pow(2.0, attempts_++);
        deadline_ = Clock::RealTime() + std::min(delay, std::max(options_.maxReconnectDelay, options_.reconnectDelay));

        const int turn = turn_;
        Raise(wasConnected ? "disconnect" : "connect_error", {Json(reason)});
        // A handler that closed or reopened the client has already decided what comes next, so the
        // news about retrying is left out.
        if (turn == turn_ && wantsRetry) Raise(exhausted ? "reconnect_failed" : "reconnecting", {Json(attempts_)});
    }

    bool IsWorthWaitingFor() const {
        // Both limits are real seconds. With a patience of 10, connecting holds the frame for up
        // to 10 seconds and an emitted event for up to 2.
        if (state_ == State::Connecting) return waited_.Seconds() < Network::Patience();
        return awaitsAnswer_ && waited_.Seconds() < Network::Patience() * kAnswerPatience && !answeredThisPoll_;
    }

    void Pump(double waitSeconds) {
        const int turn = turn_;
        answeredThisPoll_ = false;
        socket_->Poll(waitSeconds);
        while (const std::optional<std::string> packet = socket_->Receive()) {
            silence_.Restart();
            try {
                Handle(*packet);
            } catch (const JsonError& error) {
                Log::Warning(Format("Ignoring a malformed socket packet: {}", error.what()));
            }
            // The handler may have destroyed or replaced the socket, so neither Receive nor
            // Failure may be called on it after the turn has changed.
            if (turn != turn_) return;
        }
        // Looked at only once the inbox is empty, so messages that arrived before the connection
        // broke are still delivered.
        if (!socket_->Failure().empty()) Drop(socket_->Failure());
    }

    void Handle(std::string_view packet) {
        if (packet.starts_with(kPing)) return socket_->Send(std::string(kPong));
        if (packet.starts_with(kClose)) return Drop("transport close");
        // The server chose to send the client away, so coming straight back would be of no use.
        if (packet == kDisconnect) return Drop("io server disconnect", false);
        if (IsConnected()) {
            if (packet.starts_with(kEvent)) OnEvent(packet.substr(kEvent.size()));
        } else if (packet.starts_with(kOpen)) {
            OnOpen(Json::Parse(packet.substr(kOpen.size())));
        } else if (packet.starts_with(kConnect)) {
            OnConnected();
        } else if (packet.starts_with(kConnectError)) {
            Drop(std::string(packet.substr(kConnectError.size())), false);
        }
    }

    void OnOpen(const Json& handshake) {
        // The handshake gives milliseconds: an interval of 25000 and a timeout of 20000 allow 45
        // seconds of silence. Any packet restarts that count, not only a ping.
        silenceLimit_ = (handshake["pingInterval"].AsDouble() + handshake["pingTimeout"].AsDouble()) / 1000;
        const Json auth = options_.auth ? options_.auth() : Json();
        socket_->Send(auth.IsObject() ? std::string(kConnect) + auth.Write() : std::string(kConnect));
    }

    void OnConnected() {
        // Set directly and not through Enter, which would destroy the socket that has just
        // connected.
        state_ = State::Connected;
        awaitsAnswer_ = false;
        const int turn = turn_;
        // The count is cleared first, so the next drop starts again from the shortest delay. After
        // two tries "reconnect" carries 2 and "connect" follows; a first connection that succeeds
        // at once raises "connect" alone.
        if (const int attempts = std::exchange(attempts_, 0); attempts > 0) Raise("reconnect", {Json(attempts)});
        if (turn == turn_) Raise("connect", {});
    }

    // The packet 4217["move",3] arrives here as 17["move",3] and is parsed from the bracket on. If
    // there are only digits, the minimum keeps the removal within the payload.
    void OnEvent(std::string_view payload) {
        // Digits in front ask for an acknowledgement, which this client does not give.
        payload.remove_prefix(std::min(payload.find_first_not_of("0123456789"), payload.size()));
        const Json packet = Json::Parse(payload);
        const std::vector<Json>& items = packet.Items();
        // Pump catches this, logs it and goes on with the next packet. The check also makes the
        // step past the first item below valid.
        if (items.empty() || !items.front().IsString()) throw JsonError("an event needs a name");
        // Cleared before the handlers run, so that an Emit of theirs counts as a new question.
        awaitsAnswer_ = false;
        answeredThisPoll_ = true;
        Raise(items.front().AsString(), Arguments(items.begin() + 1, items.end()));
    }

    void Raise(std::string_view event, const Arguments& arguments) {
        // Handlers may call On, Off or OffAll, which would invalidate a walk over the map itself,
        // so copies are run.
        std::vector<Handler> snapshot;
        for (auto [entry, end] = handlers.equal_range(event); entry != end; ++entry) snapshot.push_back(entry->second);
        for (const Handler& handler : snapshot) Guarded("socket handler", [&] { handler(arguments); });
    }

    std::optional<Url> endpoint_;
    SocketOptions options_;
    std::unique_ptr<WebSocket> socket_;
    State state_ = State::Closed;
    // Grows with every Enter. An equal value before and after a handler means that the same
    // connection is still in place.
    int turn_ = 0;
    int attempts_ = 0;
    // On the game's clock: when to retry, or when to give up connecting.
    double deadline_ = 0;
    // The server pings in real time, whatever the game's clock does.
    Stopwatch silence_;
    double silenceLimit_ = 0;
    Stopwatch waited_;
    bool awaitsAnswer_ = false;
    // Ends the wait even if a handler emits again, or a lively exchange would never let the frame go.
    bool answeredThisPoll_ = false;
};

SocketClient::SocketClient(std::string_view url, const SocketOptions& options)
    : session_(std::make_shared<Session>(url, options)) {
    Session::All().push_back(session_);
}

SocketClient::~SocketClient() {
    Close();
}

void SocketClient::Open() {
    session_->Open();
}

void SocketClient::Close() {
    session_->Close();
}

bool SocketClient::IsConnected() const {
    return session_->IsConnected();
}

void SocketClient::On(std::string_view event, Handler handler) {
    session_->handlers.emplace(event, handler);
}

void SocketClient::Off(std::string_view event) {
    session_->handlers.erase(std::string(event));
}

void SocketClient::OffAll() {
    session_->handlers.clear();
}

bool SocketClient::Emit(std::string_view event, const Arguments& arguments) {
    return session_->Emit(event, arguments);
}

void SocketClient::PollAll() {
    std::erase_if(Session::All(), [](const auto& session) { return session.expired(); });
    // Walks a copy because a handler may create a client, which appends to the registry and could
    // move its storage. Such a client is first polled in the next call.
    for (const std::weak_ptr<Session>& entry : std::vector(Session::All())) {
        if (const std::shared_ptr<Session> session = entry.lock()) session->Poll();
    }
}

}  // namespace engine
