#include "devserver/socket_session.h"

#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "engine/core/json.h"

namespace devserver {
namespace {

using namespace engine;
using boost::asio::ip::tcp;
using boost::system::error_code;

// On loopback a peer that is gone is noticed without pings, so the interval is one that never comes.
constexpr const char* kOpenPacket =
    R"(0{"sid":"local","upgrades":[],"pingInterval":2000000000,"pingTimeout":20000,"maxPayload":1000000})";
constexpr size_t kMessageLimit = 1'000'000;

/// Answers each packet in turn. It lives for as long as an operation of its own is pending.
class SocketSession : public std::enable_shared_from_this<SocketSession> {
public:
    SocketSession(tcp::socket socket, Dispatcher& dispatcher) : stream_(std::move(socket)), dispatcher_(dispatcher) {}

    void Start(const boost::beast::http::request<boost::beast::http::string_body>& upgrade) {
        stream_.read_message_max(kMessageLimit);
        stream_.async_accept(upgrade, [self = shared_from_this()](error_code error) {
            if (!error) self->Send(kOpenPacket);
        });
    }

private:
    void Send(std::string packet) {
        if (packet.empty()) return Receive();
        outgoing_ = std::move(packet);
        stream_.async_write(boost::asio::buffer(outgoing_), [self = shared_from_this()](error_code error, size_t) {
            if (!error) self->Receive();
        });
    }

    void Receive() {
        incoming_.clear();
        stream_.async_read(incoming_, [self = shared_from_this()](error_code error, size_t) {
            if (!error) self->Send(self->Reply(boost::beast::buffers_to_string(self->incoming_.data())));
        });
    }

    // Empty when there is nothing to say.
    std::string Reply(const std::string& packet) {
        if (packet.starts_with("40")) return R"(40{"sid":"local"})";
        if (!packet.starts_with("42")) return {};
        try {
            const Json event = Json::Parse(packet.substr(2));
            if (event.Items().size() != 2) return {};
            return ReplyToEvent(event.Items()[0].AsString(), event.Items()[1].AsString());
        } catch (const JsonError&) {
            return {};
        }
    }

    std::string ReplyToEvent(const std::string& name, std::string payload) {
        Request request(Router::kEventMethod, name);
        request.body = std::move(payload);
        const Response response = dispatcher_.Handle(request).response;
        if (response.status != 200) return {};
        return Format("42[{},{}]", Json(name + "_result").Write(), response.body);
    }

    boost::beast::websocket::stream<tcp::socket, false> stream_;
    Dispatcher& dispatcher_;
    boost::beast::flat_buffer incoming_;
    std::string outgoing_;
};

}  // namespace

void StartSocketSession(tcp::socket socket, const boost::beast::http::request<boost::beast::http::string_body>& upgrade,
                        Dispatcher& dispatcher) {
    std::make_shared<SocketSession>(std::move(socket), dispatcher)->Start(upgrade);
}

}  // namespace devserver
