#include "devserver/server.h"

#include <fmt/format.h>

#include <sys/resource.h>
#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <deque>
#include <filesystem>
#include <list>
#include <optional>
#include <thread>

#include "devserver/dispatcher.h"
#include "devserver/reserve.h"
#include "devserver/routes/routes.h"
#include "devserver/routes/team_records.h"
#include "devserver/socket_session.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"

namespace devserver {
namespace {

using namespace engine;
namespace asio = boost::asio;
namespace http = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;

constexpr size_t kBodyLimit = size_t{16} << 20;
// The bytes of the bodies being read or served at once: many large ones together would otherwise each hold their
// whole size. A small body always passes, as the game's forms are, and counts all the same.
constexpr size_t kBodiesInFlight = size_t{64} << 20;
constexpr size_t kSmallBody = size_t{64} << 10;
constexpr std::string_view kFilesPrefix = "/files/";
constexpr auto kPaceStep = std::chrono::milliseconds(20);
constexpr size_t kWriteShare = size_t{64} << 10;
// After a failed accept, as when the process is out of descriptors, trying again at once would only spin.
constexpr auto kAcceptBackoff = std::chrono::milliseconds(100);
constexpr auto kTickInterval = std::chrono::seconds(1);
// Descriptors kept free for what serving takes besides the connection: a file to send, the store's files.
constexpr int kDescriptorReserve = 32;
// How long a refused request's rest is read and dropped before its connection closes.
constexpr auto kDrainTime = std::chrono::seconds(2);

std::string Head(const Response& response) {
    const std::string reason(http::obsolete_reason(http::int_to_status(response.status)));
    std::string head = fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n",
                                   response.status, reason, response.contentType, response.body.size());
    for (const auto& [name, value] : response.headers) head += fmt::format("{}: {}\r\n", name, value);
    return head + "\r\n";
}

class Connection;

/// The room for bodies, those of requests and those of answers. A large request body that finds none waits unread,
/// its sender held back by the connection's own flow control, until the bodies before it are served; the parser makes
/// room for a body only once it begins to read it. An answer is made before its size is known, so a large one always
/// takes its room, and the oldest large answers still being written are closed to make it: a client that asks and
/// never reads holds no more than its share.
struct BodyRoom {
    size_t inFlight = 0;
    std::deque<std::weak_ptr<Connection>> queued;
    /// The large answers being written, oldest first.
    std::list<std::weak_ptr<Connection>> answering;
    /// Off once the server stops, when nothing more is let in.
    bool open = true;
};

/// One request and its answer. It lives for as long as an operation of its own is pending.
class Connection : public std::enable_shared_from_this<Connection>, public Holders::Holder {
public:
    Connection(tcp::socket socket, Descriptors::Held descriptor, Dispatcher& dispatcher, const Options& options,
               Holders& holders, BodyRoom& room)
        : socket_(std::move(socket)),
          descriptor_(std::move(descriptor)),
          dispatcher_(dispatcher),
          options_(options),
          filesRate_(options.filesRate),
          timer_(socket_.get_executor()),
          deadline_(socket_.get_executor()),
          holders_(holders),
          room_(room) {
        // Left to itself, the system queues a megabyte and more of an answer on a loopback connection whose client
        // reads nothing: memory that the room does not count, and bytes that such a client would seem to take.
        error_code ignored;
        socket_.set_option(asio::socket_base::send_buffer_size(static_cast<int>(kWriteShare)), ignored);
    }

    ~Connection() override {
        StopWaiting();
        ReleaseAnswer();
        ReleaseBody();
    }

    void Start() {
        waitingAt_ = holders_.Add(weak_from_this());
        parser_.body_limit(kBodyLimit);
        // An idle or half-sent request would otherwise hold its descriptor for ever.
        deadline_.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(options_.requestSeconds)));
        deadline_.async_wait([self = shared_from_this()](error_code error) {
            if (error) return;
            error_code ignored;
            self->socket_.close(ignored);
        });
        http::async_read_header(socket_, buffer_, parser_, [self = shared_from_this()](error_code error, size_t) {
            if (error) return self->Refuse(error);
            if (self->TakeRoom()) return self->BeginBody();
            self->room_.queued.push_back(self);
        });
    }

    /// Takes the room for its body, if there is enough.
    bool TakeRoom() {
        const size_t length = parser_.content_length() ? static_cast<size_t>(*parser_.content_length())
                              : parser_.chunked()      ? kBodyLimit
                                                       : 0;
        if (length > kSmallBody && room_.inFlight + length > kBodiesInFlight) return false;
        reservedBody_ = length;
        room_.inFlight += length;
        return true;
    }

    void BeginBody() {
        if (!Strings::EqualsIgnoreCase(std::string(parser_.get()[http::field::expect]), "100-continue")) {
            return ReadBody();
        }
        // A client that waits for leave to send a large body would otherwise wait its whole patience.
        asio::async_write(socket_, asio::buffer(kContinue), [self = shared_from_this()](error_code written, size_t) {
            if (!written) self->ReadBody();
        });
    }

    /// Closes a connection that is still waiting for its request, so that its descriptor serves another.
    void Evict() override {
        StopWaiting();
        deadline_.cancel();
        error_code ignored;
        socket_.close(ignored);
    }

private:
    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

    void ReadBody() {
        http::async_read(socket_, buffer_, parser_, [self = shared_from_this()](error_code error, size_t) {
            if (error) return self->Refuse(error);
            self->StopWaiting();
            self->deadline_.cancel();
            self->Serve();
        });
    }

    void StopWaiting() {
        if (waitingAt_) holders_.Remove(*std::exchange(waitingAt_, std::nullopt));
    }

    // Gives the body's room back, and lets in the bodies waiting for it in their order.
    void ReleaseBody() {
        const size_t released = std::exchange(reservedBody_, 0);
        if (released == 0) return;
        room_.inFlight -= released;
        if (released > kSmallBody) NoteFreed(released);
        LetQueuedIn();
    }

    // The newest answer wins: past the room, the oldest large ones still being written are closed.
    void TakeAnswerRoom() {
        reservedAnswer_ = outgoing_.size() + body_.size();
        room_.inFlight += reservedAnswer_;
        if (reservedAnswer_ <= kSmallBody) return;
        while (room_.inFlight > kBodiesInFlight && !room_.answering.empty()) {
            const std::shared_ptr<Connection> oldest = room_.answering.front().lock();
            room_.answering.pop_front();
            if (!oldest) continue;
            oldest->answeringAt_.reset();
            oldest->DropAnswer();
        }
        answeringAt_ = room_.answering.insert(room_.answering.end(), weak_from_this());
    }

    void DropAnswer() {
        ReleaseAnswer();
        deadline_.cancel();
        timer_.cancel();
        error_code ignored;
        socket_.close(ignored);
    }

    // The string goes with the connection, once its write has ended.
    void ReleaseAnswer() {
        if (answeringAt_) room_.answering.erase(*std::exchange(answeringAt_, std::nullopt));
        const size_t released = std::exchange(reservedAnswer_, 0);
        if (released == 0) return;
        room_.inFlight -= released;
        if (released > kSmallBody) NoteFreed(released);
        LetQueuedIn();
    }

    void LetQueuedIn() {
        while (room_.open && !room_.queued.empty()) {
            const std::shared_ptr<Connection> next = room_.queued.front().lock();
            if (next && !next->TakeRoom()) break;
            room_.queued.pop_front();
            if (next) asio::post(next->socket_.get_executor(), [next] { next->BeginBody(); });
        }
    }

    void Refuse(error_code error) {
        StopWaiting();
        deadline_.cancel();
        if (error == http::error::body_limit) Decline(Response::Failure(413, "the body is too large"));
        if (error == http::error::header_limit) Decline(Response::Failure(431, "the header is too large"));
    }

    // Answers a request that was not read to its end. Closing with the rest unread would reset the connection, and the
    // client could lose the answer with it; so what it still sends is read and dropped for a while.
    void Decline(const Response& response) {
        outgoing_ = Head(response) + response.body;
        asio::async_write(socket_, asio::buffer(outgoing_), [self = shared_from_this()](error_code error, size_t) {
            if (error) return;
            error_code ignored;
            self->socket_.shutdown(tcp::socket::shutdown_send, ignored);
            self->deadline_.expires_after(kDrainTime);
            self->deadline_.async_wait([self](error_code waited) {
                error_code closing;
                if (!waited) self->socket_.close(closing);
            });
            self->Drain();
        });
    }

    void Drain() {
        socket_.async_read_some(asio::buffer(drained_), [self = shared_from_this()](error_code error, size_t) {
            if (error) {
                self->deadline_.cancel();
                return;
            }
            self->Drain();
        });
    }

    void Serve() {
        if (parser_.upgrade() && parser_.get().target().starts_with("/socket.io/")) {
            return StartSocketSession(std::move(socket_), std::move(descriptor_), parser_.get(), dispatcher_,
                                      {options_.pingInterval, options_.pingTimeout, options_.socketSignInTime},
                                      holders_);
        }
        Answer answer;
        bool paced = false;
        {
            const Request request = TakeRequest();
            paced = filesRate_ > 0 && request.path.starts_with(kFilesPrefix);
            answer = dispatcher_.Handle(request);
        }
        ReleaseBody();
        Send(std::move(answer), paced);
    }

    Request TakeRequest() {
        auto message = parser_.release();
        Request request(std::string(message.method_string()), std::string(message.target()));
        for (const auto& field : message) {
            request.headers[Strings::ToLower(std::string(field.name_string()))] = std::string(field.value());
        }
        request.body = std::move(message.body());
        return request;
    }

    // The body is written where the handler made it: a copy behind the head would cost a large answer its size again.
    void Send(Answer answer, bool paced) {
        if (answer.fault == Fault::Silence) return WaitForPeerToLeave();
        const bool stalls = answer.fault == Fault::Stall;
        outgoing_ = Head(answer.response);
        body_ = std::move(answer.response.body);
        if (stalls || answer.fault == Fault::Cut) body_.resize(body_.size() / 2);
        TakeAnswerRoom();
        Write(0, stalls, paced);
    }

    // The answer goes a share at a time: a paced file's share of every step, or else a share as large as the client
    // takes. A client that takes nothing of a share in the time of a request is closed.
    void Write(size_t sent, bool stalls, bool paced) {
        const size_t size = outgoing_.size() + body_.size();
        if (sent >= size) {
            deadline_.cancel();
            ReleaseAnswer();
            if (stalls) WaitForPeerToLeave();
            return;
        }
        const size_t share =
            paced ? static_cast<size_t>(std::max<std::int64_t>(1, filesRate_ * kPaceStep.count() / 1000)) : kWriteShare;
        const size_t length = std::min(share, size - sent);
        AwaitWrite();
        asio::async_write(socket_, Share(sent, length),
                          [self = shared_from_this(), sent, length, stalls, paced](error_code error, size_t) {
                              if (error) return self->DropAnswer();
                              if (!paced) return self->Write(sent + length, stalls, paced);
                              self->timer_.expires_after(kPaceStep);
                              self->timer_.async_wait([self, sent, length, stalls](error_code waited) {
                                  if (!waited) self->Write(sent + length, stalls, true);
                              });
                          });
    }

    // So many bytes of the answer from the given one: what is left of the head, then the body.
    std::array<asio::const_buffer, 2> Share(size_t from, size_t length) const {
        const size_t headFrom = std::min(from, outgoing_.size());
        const size_t ofHead = std::min(length, outgoing_.size() - headFrom);
        return {asio::buffer(outgoing_.data() + headFrom, ofHead),
                asio::buffer(body_.data() + (std::max(from, outgoing_.size()) - outgoing_.size()), length - ofHead)};
    }

    void AwaitWrite() {
        deadline_.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(options_.requestSeconds)));
        deadline_.async_wait([self = shared_from_this()](error_code error) {
            if (!error) self->DropAnswer();
        });
    }

    void WaitForPeerToLeave() {
        socket_.async_read_some(buffer_.prepare(1), [self = shared_from_this()](error_code, size_t) {});
    }

    tcp::socket socket_;
    Descriptors::Held descriptor_;
    Dispatcher& dispatcher_;
    const Options& options_;
    boost::beast::flat_buffer buffer_;
    http::request_parser<http::string_body> parser_;
    std::string outgoing_;
    std::string body_;
    const std::int64_t filesRate_;
    asio::steady_timer timer_;
    asio::steady_timer deadline_;
    Holders& holders_;
    std::optional<Holders::Place> waitingAt_;
    BodyRoom& room_;
    size_t reservedBody_ = 0;
    size_t reservedAnswer_ = 0;
    std::optional<std::list<std::weak_ptr<Connection>>::iterator> answeringAt_;
    std::array<char, 4096> drained_;
};

// The soft limit of descriptors, less the reserve.
int DescriptorsForConnections() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return INT_MAX;
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, INT_MAX)) - kDescriptorReserve;
}

// Those that the process holds besides connections: its store, its listener, what a test process holds of its own.
int OpenDescriptors() {
    std::error_code error;
    const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd", error), {});
    // Less the one that listed them.
    return error ? 0 : static_cast<int>(open) - 1;
}

bool OutOfDescriptors(error_code error) {
    return error == boost::system::errc::too_many_files_open ||
           error == boost::system::errc::too_many_files_open_in_system;
}

}  // namespace

class Server::Listener {
public:
    explicit Listener(const Options& options)
        : store(Files::Join(options.dataFolder, "server.db")),
          options_(options),
          acceptor_(context_, {asio::ip::address_v4::loopback(), static_cast<unsigned short>(options.port)}),
          backoff_(context_),
          ticker_(context_) {
        port = acceptor_.local_endpoint().port();
        dispatcher.store = &store;
        SetOwnOrigin(fmt::format("http://127.0.0.1:{}", port));
        AddAllRoutes(dispatcher, store, options_);
        Accept();
        Tick();
        thread_ = std::thread([this] { context_.run(); });
    }

    ~Listener() {
        context_.stop();
        thread_.join();
        bodyRoom_.open = false;
    }

    /// Guarded by the dispatcher's mutex.
    Store store;
    Dispatcher dispatcher;
    int port = 0;

private:
    void Accept() {
        acceptor_.async_accept([this](error_code error, tcp::socket socket) {
            if (!error) {
                // Into the reserve, the oldest idle connection makes room, rather than a new client waiting for the
                // idle ones' deadline.
                Descriptors::Held descriptor = descriptors_.Take();
                if (openAtStart_ + descriptors_.InUse() > descriptorsForConnections_) holders_.EvictOldest();
                std::make_shared<Connection>(std::move(socket), std::move(descriptor), dispatcher, options_, holders_,
                                             bodyRoom_)
                    ->Start();
                return Accept();
            }
            if (error == asio::error::operation_aborted) return;
            if (OutOfDescriptors(error) && holders_.EvictOldest()) return Accept();
            backoff_.expires_after(kAcceptBackoff);
            backoff_.async_wait([this](error_code waited) {
                if (!waited) Accept();
            });
        });
    }

    // The bots and schedules act on the server's clock even while nobody asks anything.
    void Tick() {
        ticker_.expires_after(kTickInterval);
        ticker_.async_wait([this](error_code error) {
            if (error) return;
            {
                const std::lock_guard lock(dispatcher.mutex);
                dispatcher.Tick();
            }
            Tick();
        });
    }

    const Options options_;
    const int descriptorsForConnections_ = DescriptorsForConnections();
    // Before the context, whose end ends the connections that are in it.
    Descriptors descriptors_;
    Holders holders_;
    BodyRoom bodyRoom_;
    asio::io_context context_;
    tcp::acceptor acceptor_;
    asio::steady_timer backoff_;
    asio::steady_timer ticker_;
    const int openAtStart_ = OpenDescriptors();
    std::thread thread_;
};

Server::Server(Options options) {
    if (options.dataFolder.empty()) throw std::invalid_argument("the server needs a data folder");
    if (options.remoteFolder.empty()) options.remoteFolder = Files::Parent(Files::ProgramFolder()) + "/remote";
    std::filesystem::create_directories(options.dataFolder);
    listener_ = std::make_unique<Listener>(options);
}

Server::~Server() = default;

int Server::Port() const {
    return listener_->port;
}

std::string Server::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", Port(), path);
}

void Server::Get(std::string path, Handler handler) {
    const std::lock_guard lock(listener_->dispatcher.mutex);
    listener_->dispatcher.router.Get(std::move(path), std::move(handler));
}

void Server::Post(std::string path, Handler handler) {
    const std::lock_guard lock(listener_->dispatcher.mutex);
    listener_->dispatcher.router.Post(std::move(path), std::move(handler));
}

void Server::OnEvent(std::string event, Handler handler) {
    const std::lock_guard lock(listener_->dispatcher.mutex);
    listener_->dispatcher.router.OnEvent(std::move(event), std::move(handler));
}

void Server::ExpireTokens() {
    const std::lock_guard lock(listener_->dispatcher.mutex);
    listener_->store.accounts.ExpireAccessTokens();
}

void Server::Inject(std::string pathPrefix, Fault fault, int times) {
    const std::lock_guard lock(listener_->dispatcher.mutex);
    listener_->dispatcher.faults.push_back({std::move(pathPrefix), fault, times});
}

void Server::ClearFaults() {
    const std::lock_guard lock(listener_->dispatcher.mutex);
    listener_->dispatcher.faults.clear();
}

std::vector<Request> Server::Requests() const {
    const std::lock_guard lock(listener_->dispatcher.mutex);
    const auto& recent = listener_->dispatcher.recentRequests;
    return {recent.begin(), recent.end()};
}

}  // namespace devserver
