#include "devserver/socket_session.h"

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <optional>

#include "engine/core/json.h"

namespace devserver {
namespace {

using namespace engine;
using boost::asio::ip::tcp;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;

constexpr size_t kMessageLimit = 1'000'000;
// What may wait for a peer that reads too slowly or not at all, counted as what the queue costs the server. One past it
// is dropped, so that it cannot make the server hold without end what it is sent.
constexpr size_t kQueueLimit = size_t{4} << 20;
// A socket.io acknowledgement id is a counter; a longer one is no packet of a client.
constexpr size_t kAckDigits = 16;
constexpr std::string_view kPing = "2";
constexpr std::string_view kPong = "3";
constexpr std::string_view kConnect = "40";
constexpr std::string_view kDisconnect = "41";
constexpr std::string_view kEvent = "42";
// How long the server's disconnect packet may take to be read before the connection closes without it.
constexpr auto kEndingTime = std::chrono::seconds(2);

// What a queued packet costs besides its text: its place in the queue, and the block that holds the string and its
// count, as the allocator rounds and heads it.
constexpr size_t kQueuedOverhead = sizeof(std::shared_ptr<const std::string>) + 64;
constexpr size_t kAllocationHead = 16;

size_t Footprint(const std::string& packet) {
    const char* const text = packet.data();
    const bool inside =
        text >= reinterpret_cast<const char*>(&packet) && text < reinterpret_cast<const char*>(&packet) + sizeof packet;
    return kQueuedOverhead + (inside ? 0 : packet.capacity() + 1 + kAllocationHead);
}

/// One peer. Reads run one after another, writes go from a queue, and a timer pings; it lives for as long as one of
/// them is pending.
class SocketSession : public std::enable_shared_from_this<SocketSession>, public Holders::Holder {
public:
    SocketSession(tcp::socket socket, Descriptors::Held descriptor, Dispatcher& dispatcher, SocketTiming timing,
                  Holders& holders)
        : stream_(std::move(socket)),
          descriptor_(std::move(descriptor)),
          dispatcher_(dispatcher),
          timing_(timing),
          pinger_(stream_.get_executor()),
          deadline_(stream_.get_executor()),
          holders_(holders) {}

    ~SocketSession() override { StopHolding(); }

    void Start(const boost::beast::http::request<boost::beast::http::string_body>& upgrade) {
        AwaitSignIn();
        stream_.read_message_max(kMessageLimit);
        stream_.text(true);
        // A handshake that stalls is dropped; idle peers are Engine.IO's to judge, by its pings.
        boost::beast::websocket::stream_base::timeout timeout =
            boost::beast::websocket::stream_base::timeout::suggested(boost::beast::role_type::server);
        timeout.idle_timeout = boost::beast::websocket::stream_base::none();
        stream_.set_option(timeout);
        stream_.async_accept(upgrade, [self = shared_from_this()](error_code error) {
            if (error) return self->Close();
            self->Register();
            self->Queue(self->OpenPacket());
            self->Receive();
            self->SchedulePing();
        });
    }

    /// A session makes room for a new client when descriptors run short: one that has not signed in first.
    void Evict() override { Close(); }

private:
    // Without a player, the session serves nobody: it holds its descriptor only for a while, and is the first to give
    // it up.
    void AwaitSignIn() {
        // A refused connect buys no more time: the time runs from when the session last stopped serving a player.
        if (heldAt_ && heldAt_->rank == Holders::Rank::Waiting) return;
        StopHolding();
        heldAt_ = holders_.Add(weak_from_this());
        deadline_.expires_after(timing_.signInTime);
        deadline_.async_wait([self = shared_from_this()](error_code error) {
            if (!error && !self->connected_) self->Close();
        });
    }

    void SignedIn() {
        StopHolding();
        heldAt_ = holders_.Add(weak_from_this(), Holders::Rank::SignedIn);
        deadline_.cancel();
    }

    void StopHolding() {
        if (heldAt_) holders_.Remove(*std::exchange(heldAt_, std::nullopt));
    }

    std::shared_ptr<const std::string> OpenPacket() const {
        return std::make_shared<const std::string>(
            Format(R"(0{{"sid":"s{}","upgrades":[],"pingInterval":{},"pingTimeout":{},"maxPayload":{}}})", id_,
                   timing_.pingInterval.count(), timing_.pingTimeout.count(), kMessageLimit));
    }

    void Register() {
        const std::lock_guard lock(dispatcher_.mutex);
        const std::weak_ptr<SocketSession> weak = shared_from_this();
        const auto executor = stream_.get_executor();
        id_ = dispatcher_.sockets.Add(
            [weak, executor](auto packet) {
                boost::asio::post(executor, [weak, packet = std::move(packet)] {
                    if (const auto self = weak.lock()) self->Queue(packet);
                });
            },
            [weak, executor] {
                boost::asio::post(executor, [weak] {
                    if (const auto self = weak.lock()) self->End();
                });
            });
    }

    void Unregister() {
        if (id_ == 0) return;
        const std::lock_guard lock(dispatcher_.mutex);
        dispatcher_.sockets.Remove(std::exchange(id_, 0));
    }

    void Queue(std::shared_ptr<const std::string> packet) {
        if (closed_) return;
        queued_ += Footprint(*packet);
        outgoing_.push_back(std::move(packet));
        if (queued_ > kQueueLimit) return Close();
        if (outgoing_.size() == 1) WriteFront();
    }

    void Queue(std::string packet) { Queue(std::make_shared<const std::string>(std::move(packet))); }

    void WriteFront() {
        stream_.async_write(boost::asio::buffer(*outgoing_.front()),
                            [self = shared_from_this()](error_code error, size_t) {
                                if (error) return self->Close();
                                self->queued_ -= Footprint(*self->outgoing_.front());
                                self->outgoing_.pop_front();
                                if (!self->outgoing_.empty()) return self->WriteFront();
                                if (self->ending_) self->Close();
                            });
    }

    void Receive() {
        incoming_.clear();
        stream_.async_read(incoming_, [self = shared_from_this()](error_code error, size_t) {
            if (error) return self->Close();
            self->heard_ = Clock::now();
            self->Handle(boost::beast::buffers_to_string(self->incoming_.data()));
            if (!self->closed_) self->Receive();
        });
    }

    // Engine.IO has the server ping; a peer that answers nothing within the timeout is gone.
    void SchedulePing() {
        pinger_.expires_after(timing_.pingInterval);
        pinger_.async_wait([self = shared_from_this()](error_code error) {
            if (error || self->closed_) return;
            if (Clock::now() - self->heard_ > self->timing_.pingInterval + self->timing_.pingTimeout) {
                return self->Close();
            }
            self->Queue(std::string(kPing));
            self->SchedulePing();
        });
    }

    // The server ends the session: the peer is told so, which keeps a socket.io client from coming back, and the
    // connection closes once that is written.
    void End() {
        if (closed_ || ending_) return;
        Unregister();
        connected_ = false;
        ending_ = true;
        Queue(std::string(kDisconnect));
        // A peer that reads nothing would hold the session for as long as it keeps sending.
        deadline_.expires_after(kEndingTime);
        deadline_.async_wait([self = shared_from_this()](error_code error) {
            if (!error) self->Close();
        });
    }

    void Close() {
        if (std::exchange(closed_, true)) return;
        Unregister();
        StopHolding();
        pinger_.cancel();
        deadline_.cancel();
        // The packet being written stays until its write ends; the rest need not wait for a closed peer.
        if (outgoing_.size() > 1) {
            size_t freed = 0;
            for (auto packet = outgoing_.begin() + 1; packet != outgoing_.end(); ++packet) freed += Footprint(**packet);
            outgoing_.erase(outgoing_.begin() + 1, outgoing_.end());
            queued_ -= freed;
            NoteFreed(freed);
        }
        error_code ignored;
        stream_.next_layer().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.next_layer().close(ignored);
    }

    void Handle(const std::string& packet) {
        if (ending_) return;
        if (packet == kPong) return;
        if (packet == kPing) return Queue(std::string(kPong));
        if (packet.starts_with(kDisconnect)) return Close();
        if (packet.starts_with(kConnect)) return OnConnect(packet.substr(kConnect.size()));
        if (packet.starts_with(kEvent) && connected_) return OnEvent(packet.substr(kEvent.size()));
    }

    void OnConnect(const std::string& auth) {
        std::string token;
        try {
            const Json fields = auth.empty() ? Json() : Json::Parse(auth);
            if (fields["token"].IsString()) token = fields["token"].AsString();
        } catch (const JsonError&) {
        }
        // Each connect packet starts the session anew: a refused one leaves it signed out.
        const std::optional<Session> player = dispatcher_.SignIn(id_, token);
        connected_ = player.has_value();
        if (!player) {
            AwaitSignIn();
            return Queue(std::string(R"(44{"message":"not logged in"})"));
        }
        SignedIn();
        Queue(Format(R"(40{{"sid":"s{}"}})", id_));
    }

    // "42[name,payload]", or "42<ack>[name,payload]" when the peer wants an acknowledgement.
    void OnEvent(std::string_view text) {
        const size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
        if (digits > kAckDigits) return;
        const std::string ack(text.substr(0, digits));
        std::string name;
        std::string payload;
        try {
            const Json event = Json::Parse(text.substr(digits));
            if (!event.IsArray() || event.Items().empty() || !event.Items()[0].IsString()) return;
            name = event.Items()[0].AsString();
            if (event.Items().size() > 1) {
                const Json& argument = event.Items()[1];
                payload = argument.IsString() ? argument.AsString() : argument.Write();
            }
        } catch (const JsonError&) {
            return;
        }
        Request request(Router::kEventMethod, name);
        request.body = std::move(payload);
        request.socketId = id_;
        const Response response = dispatcher_.Handle(request).response;
        if (!ack.empty()) Queue(Format("43{}[{}]", ack, response.status == 200 ? response.body : "null"));
        if (response.status != 200) return;
        Queue(Format("42[{},{}]", Json(name + "_result").Write(), response.body));
    }

    boost::beast::websocket::stream<tcp::socket, false> stream_;
    const Descriptors::Held descriptor_;
    Dispatcher& dispatcher_;
    const SocketTiming timing_;
    boost::asio::steady_timer pinger_;
    boost::asio::steady_timer deadline_;
    Holders& holders_;
    std::optional<Holders::Place> heldAt_;
    boost::beast::flat_buffer incoming_;
    std::deque<std::shared_ptr<const std::string>> outgoing_;
    /// The bytes in outgoing_.
    size_t queued_ = 0;
    Sockets::Id id_ = 0;
    Clock::time_point heard_ = Clock::now();
    bool connected_ = false;
    bool closed_ = false;
    bool ending_ = false;
};

}  // namespace

void StartSocketSession(tcp::socket socket, Descriptors::Held descriptor,
                        const boost::beast::http::request<boost::beast::http::string_body>& upgrade,
                        Dispatcher& dispatcher, SocketTiming timing, Holders& holders) {
    std::make_shared<SocketSession>(std::move(socket), std::move(descriptor), dispatcher, timing, holders)
        ->Start(upgrade);
}

}  // namespace devserver
