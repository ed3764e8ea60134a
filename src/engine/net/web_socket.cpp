/*
 * Carries WebSocket text messages over Boost.Beast, on the caller's thread and without blocking
 * outside Poll and Flush. The constructor starts a chain of asynchronous steps: resolve, connect,
 * TLS if the address is secure, upgrade, then an endless read. Each step starts the next from its
 * completion handler, and those handlers run only while Poll drives the io_context. Messages wait
 * in an outbox until the connection is open and the write before them is done, and arrive in an
 * inbox that Receive empties. The first error ends the chain and becomes the failure text.
 */
#include "engine/net/web_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <chrono>
#include <deque>

#include "engine/io/settings.h"
#include "engine/net/stopwatch.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using Tls = asio::ssl::stream<Tcp::socket>;

constexpr double kFlushSeconds = 0.1;
// A flood of messages is spread over several frames.
constexpr int kMaxStepsPerPoll = 256;

// A WebSocket over plain TCP or over TLS.
template <class Transport>
class BeastSocket final : public WebSocket {
public:
    BeastSocket(Url url, size_t maxMessageBytes) : url_(std::move(url)), stream_(MakeStream()) {
        stream_.read_message_max(maxMessageBytes);
        const std::string port = !url_.port.empty() ? url_.port : (kSecure ? "443" : "80");
        resolver_.async_resolve(url_.host, port, [this](beast::error_code error, Tcp::resolver::results_type found) {
            if (Succeeded(error))
                asio::async_connect(beast::get_lowest_layer(stream_), found, Then(&BeastSocket::Secure));
        });
    }

    void Poll(double waitSeconds) override {
        // An io_context that ran out of work stays stopped, and would run nothing more without
        // this.
        context_.restart();
        // Waits for one handler at most, so 0.01 blocks for up to 10 milliseconds; the loop below
        // then runs what else is ready.
        if (waitSeconds > 0) context_.run_one_for(std::chrono::milliseconds(static_cast<int>(waitSeconds * 1000)));
        for (int step = 0; step < kMaxStepsPerPoll; ++step) {
            if (context_.poll_one() == 0) break;
        }
    }

    void Send(std::string message) override {
        outbox_.push_back(std::move(message));
        // Beast allows one write at a time. A size of 1 means that none is under way; otherwise
        // OnWritten goes on to this message, and before the opening OnOpen does.
        if (open_ && outbox_.size() == 1) Write();
    }

    void Flush() override {
        // Measured in real time. A failure clears open_ and so ends the wait early.
        for (const Stopwatch waited; open_ && !outbox_.empty() && waited.Seconds() < kFlushSeconds;) Poll(0.01);
    }

    std::optional<std::string> Receive() override {
        if (inbox_.empty()) return {};
        std::string message = std::move(inbox_.front());
        inbox_.pop_front();
        return message;
    }

    const std::string& Failure() const override { return failure_; }

private:
    static constexpr bool kSecure = std::is_same_v<Transport, Tls>;

    beast::websocket::stream<Transport, false> MakeStream() {
        if constexpr (kSecure) {
            tls_.emplace(asio::ssl::context::tls_client);
            // Should no authorities load, every certificate is refused, which is the safe way to fail.
            beast::error_code ignored;
            tls_->set_default_verify_paths(ignored);
            // Adds the authorities of this file to the system's own.
            if (const std::string file = Settings::Get("ca_file"); !file.empty()) tls_->load_verify_file(file, ignored);
            tls_->set_verify_mode(asio::ssl::verify_peer);
            return beast::websocket::stream<Transport, false>(context_, *tls_);
        } else {
            return beast::websocket::stream<Transport, false>(context_);
        }
    }

    bool Succeeded(beast::error_code error) {
        if (!error) return true;
        // One broken connection can fail both the pending read and the pending write; the first
        // error is kept as the cause.
        if (failure_.empty()) failure_ = error.message();
        open_ = false;
        return false;
    }

    // A completion handler that goes on to the next step unless this one failed.
    auto Then(void (BeastSocket::*next)()) {
        return [this, next](beast::error_code error, auto&&...) {
            if (Succeeded(error)) (this->*next)();
        };
    }

    void Secure() {
        beast::error_code ignored;
        // Sends small messages at once instead of gathering them into larger segments.
        beast::get_lowest_layer(stream_).set_option(Tcp::no_delay(true), ignored);
        if constexpr (kSecure) {
            Tls& tls = stream_.next_layer();
            // Must precede the handshake: it names the host, so that a server with several of them
            // can pick the matching certificate.
            SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str());
            tls.set_verify_callback(asio::ssl::host_name_verification(url_.host));
            tls.async_handshake(Tls::client, Then(&BeastSocket::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        // The Host header needs the brackets that Url has removed: "::1" with port 8080 becomes
        // "[::1]:8080".
        std::string host = url_.host.find(':') == std::string::npos ? url_.host : '[' + url_.host + ']';
        if (!url_.port.empty()) host += ':' + url_.port;
        stream_.async_handshake(host, url_.path + '?' + url_.query, Then(&BeastSocket::OnOpen));
    }

    void OnOpen() {
        open_ = true;
        Read();
        if (!outbox_.empty()) Write();
    }

    // A read is kept pending for as long as the connection lasts, since Beast answers pings and
    // notices the peer's close only while reading.
    void Read() { stream_.async_read(buffer_, Then(&BeastSocket::OnRead)); }

    void OnRead() {
        // Binary messages are dropped. The buffer must be cleared either way, because the next
        // read appends to it.
        if (stream_.got_text()) inbox_.push_back(beast::buffers_to_string(buffer_.data()));
        buffer_.clear();
        Read();
    }

    // The write refers to the string in place, so it stays at the front until OnWritten. Adding to
    // the end of a deque does not move it.
    void Write() { stream_.async_write(asio::buffer(outbox_.front()), Then(&BeastSocket::OnWritten)); }

    void OnWritten() {
        outbox_.pop_front();
        if (!outbox_.empty()) Write();
    }

    Url url_;
    asio::io_context context_;
    Tcp::resolver resolver_{context_};
    std::optional<asio::ssl::context> tls_;
    // Must stay below context_ and tls_: MakeStream uses both while this member is initialized,
    // and the stream has to be destroyed before them.
    beast::websocket::stream<Transport, false> stream_;
    beast::flat_buffer buffer_;
    std::deque<std::string> inbox_;
    std::deque<std::string> outbox_;
    std::string failure_;
    bool open_ = false;
};

WebSocket::Connector& ReplacedConnector() {
    static WebSocket::Connector connector;
    return connector;
}

}  // namespace

void WebSocket::SetConnector(Connector connector) {
    ReplacedConnector() = std::move(connector);
}

std::unique_ptr<WebSocket> WebSocket::Connect(const Url& url, size_t maxMessageBytes) {
    if (const Connector& connector = ReplacedConnector()) return connector(url, maxMessageBytes);
    if (url.IsSecure()) return std::make_unique<BeastSocket<Tls>>(url, maxMessageBytes);
    return std::make_unique<BeastSocket<Tcp::socket>>(url, maxMessageBytes);
}

}  // namespace engine
