/*
 * Drives all requests over one curl multi handle, from a poll and without threads of its own.
 * Start only adds a transfer to the pool's list; a later poll connects it, lets libcurl work,
 * turns its messages into results and checks the time limits. Finish records the outcome and
 * releases the curl handle, header list and part file, while the callback waits for Deliver at the
 * end of the poll. Curl holds plain pointers to the transfer, so Disconnect has to remove the
 * handle before the object goes, which the destructor ensures.
 */
#include "engine/net/http_transfer.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/clock.h"
#include "engine/core/fresh_start.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "engine/net/curl_library.h"
#include "engine/net/network.h"
#include "engine/net/url.h"

namespace engine {
namespace {

using Result = HttpRequest::Result;

constexpr int64_t kMaxBodyBytes = int64_t{32} << 20;
constexpr int64_t kMaxFileBytes = int64_t{1} << 30;
constexpr size_t kMaxResponseHeaders = 256;
constexpr long kMaxRedirects = 5;
constexpr int kWaitSliceMilliseconds = 20;
// However steadily a peer drips, the virtual clock is held for no more than this many times the patience.
constexpr double kLongestHold = 10;

// libcurl reports an unknown length as -1, which becomes 0 here.
int64_t ByteCount(CURL* handle, CURLINFO which) {
    curl_off_t count = 0;
    Curl().easy_getinfo(handle, which, &count);
    return std::max<int64_t>(count, 0);
}

}  // namespace

// Every transfer whose callback has not run yet, and the connections that they share.
class HttpTransfer::Pool {
public:
    static Pool& Instance() {
        // Never destroyed: a request held by a static object may be let go after everything else.
        static Pool& pool = *new Pool;
        // What was sent before a fresh start is never answered after it.
        static const FreshStart::Hook dropAll(
            [] {
                // Dropping the callback also lets go of the request handle inside it, which would
                // otherwise keep the transfer alive.
                for (const auto& transfer : std::exchange(pool.transfers, {})) {
                    transfer->onDone_ = nullptr;
                    transfer->Disconnect();
                }
            },
            FreshStart::Phase::Engine);
        return pool;
    }

    void Poll() {
        if (transfers.empty()) return;
        if (!Network::IsEnabled()) {
            // Finish runs no callback, so the list cannot change under this loop. Deliver reports
            // the failures later in the same poll.
            for (const auto& transfer : transfers) transfer->Finish(Result::ConnectionError, "The network is off");
        }
        // While held, nothing connects or moves, but time limits still run and aborted requests
        // are still delivered.
        if (Network::IsHeld()) return Hold();
        Pump();
        // Blocks in real time, in slices of at most 20 ms, so that an answer can arrive before
        // virtual time moves on.
        while (Clock::IsVirtual() && std::ranges::any_of(transfers, &HttpTransfer::IsWorthWaitingFor)) {
            Curl().multi_poll(Multi(), nullptr, 0, kWaitSliceMilliseconds, nullptr);
            Pump();
        }
        // Checked after pumping, so an answer that completes in this poll wins over a time limit
        // that has just passed.
        for (const auto& transfer : transfers) transfer->CheckTimeouts();
        Deliver();
    }

    // Made with the first connection, so that the network library is not loaded before something is sent.
    CURLM* Multi() {
        if (!multi_) multi_ = Curl().multi_init();
        return multi_;
    }

    std::vector<std::shared_ptr<HttpTransfer>> transfers;

private:
    void Hold() {
        for (const auto& transfer : transfers) transfer->CheckTimeouts();
        Deliver();
    }

    void Pump() {
        for (const auto& transfer : transfers) {
            // The result is tested too, because a transfer that has ended also has no handle and
            // would be connected again.
            if (transfer->result == Result::InProgress && !transfer->handle_) transfer->Connect();
        }
        if (!multi_) return;
        int count = 0;
        Curl().multi_perform(multi_, &count);
        // Must come before the messages are read: Complete frees the handle that the counts are
        // read from.
        for (const auto& transfer : transfers) transfer->NoteProgress();
        while (const CURLMsg* message = Curl().multi_info_read(multi_, &count)) {
            HttpTransfer* transfer = nullptr;
            Curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Complete removes the handle, which invalidates the message, so the code is passed by
            // value.
            transfer->Complete(message->data.result);
        }
    }

    void Deliver() {
        // A callback may send or abort other requests, so the finished ones leave the list first.
        std::vector<std::shared_ptr<HttpTransfer>> done;
        // With A and C done and B running, B goes back to the list and A and C are called in that
        // order. What their callbacks send joins the list after B.
        for (auto& transfer : std::exchange(transfers, {})) {
            (transfer->result == Result::InProgress ? transfers : done).push_back(std::move(transfer));
        }
        for (const auto& transfer : done) Guarded("request callback", std::exchange(transfer->onDone_, nullptr));
    }

    CURLM* multi_ = nullptr;
};

HttpTransfer::~HttpTransfer() {
    Disconnect();
}

void HttpTransfer::PollAll() {
    Pool::Instance().Poll();
}

void HttpTransfer::Start(Action onDone) {
    if (std::exchange(started_, true)) throw Error("A request can be sent only once");
    onDone_ = std::move(onDone);
    // Both time limits count from here, not from the connection, so time spent held counts as
    // well.
    startedAt_ = lastByteAt_ = Clock::RealTime();
    // The pool's pointer keeps the transfer alive when the caller keeps no handle.
    Pool::Instance().transfers.push_back(shared_from_this());
}

void HttpTransfer::Finish(Result outcome, std::string reason) {
    // The first outcome stays: when both time limits have passed, the error is "Request timeout".
    if (result != Result::InProgress) return;
    result = outcome;
    error = std::move(reason);
    if (outcome != Result::Success && outcome != Result::ProtocolError) body.clear();
    Disconnect();
}

void HttpTransfer::Connect() {
    for (const auto& [name, value] : headers) {
        // An empty value gives "Expect: ", which libcurl takes as an order to leave that header
        // out.
        const std::string line = name + ": " + value;
        if (line.find_first_of("\r\n") != std::string::npos) {
            return Finish(Result::ConnectionError, Format("The header {} holds a line break", name));
        }
        // libcurl copies the line, so the local string may go.
        headerList_ = Curl().slist_append(headerList_, line.c_str());
    }
    if (!targetFile.empty()) OpenPartFile();
    // OpenPartFile reports failure through Finish, not by a return value.
    if (result != Result::InProgress) return;

    // Returning fewer bytes than were offered makes libcurl break off the transfer.
    const curl_write_callback onBody = [](char* bytes, size_t, size_t count, void* self) -> size_t {
        return static_cast<HttpTransfer*>(self)->Receive({bytes, count}) ? count : 0;
    };
    const curl_write_callback onHeader = [](char* bytes, size_t, size_t count, void* self) -> size_t {
        static_cast<HttpTransfer*>(self)->ReceiveHeader({bytes, count});
        return count;
    };
    handle_ = Curl().easy_init();
    Curl().easy_setopt(handle_, CURLOPT_URL, url.c_str());
    Curl().easy_setopt(handle_, CURLOPT_PRIVATE, this);
    Curl().easy_setopt(handle_, CURLOPT_HTTPHEADER, headerList_);
    Curl().easy_setopt(handle_, CURLOPT_ACCEPT_ENCODING, "gzip");
    Curl().easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(handle_, CURLOPT_WRITEFUNCTION, onBody);
    Curl().easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    Curl().easy_setopt(handle_, CURLOPT_HEADERFUNCTION, onHeader);
    Curl().easy_setopt(handle_, CURLOPT_HEADERDATA, this);
    if (headersOnly) Curl().easy_setopt(handle_, CURLOPT_NOBODY, 1L);
    // Tests whether a body was set, not whether it has bytes, so an empty one is still posted.
    // libcurl does not copy it: `upload` must stay unchanged until the handle is removed.
    if (upload) {
        Curl().easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload->size()));
        Curl().easy_setopt(handle_, CURLOPT_POSTFIELDS, upload->data());
    }
    ConfigureSecurity();
    Curl().multi_add_handle(Pool::Instance().Multi(), handle_);
    // These start at the connection, so time spent queued or held does not use up the patience.
    age_.Restart();
    silence_.Restart();
}

void HttpTransfer::ConfigureSecurity() {
    const Url address = Url::Parse(url).value_or(Url());
    Curl().easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began over https may not be redirected to plain http.
    Curl().easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, address.IsSecure() ? "https" : "http,https");
    Curl().easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
    // An empty proxy also overrides those named in environment variables.
    if (address.IsLoopback()) Curl().easy_setopt(handle_, CURLOPT_PROXY, "");
    if (const std::string authorities = Settings::Get("ca_file"); !authorities.empty()) {
        Curl().easy_setopt(handle_, CURLOPT_CAINFO, authorities.c_str());
    }
}

void HttpTransfer::OpenPartFile() {
    static int partCount = 0;
    try {
        Files::CreateFolder(Files::Parent(targetFile));
    } catch (const IoError& failure) {
        return Finish(Result::DataError, failure.what());
    }
    // The counter keeps two downloads to one target apart, as "a.zip.0.part" and "a.zip.1.part".
    // Being beside the target, the part file needs no move between folders.
    partFile_ = Format("{}.{}.part", targetFile, partCount++);
    partStream_.open(partFile_, std::ios::binary);
    if (!partStream_) Finish(Result::DataError, Format("Cannot write {}", targetFile));
}

// Can be called repeatedly, as Finish and the destructor do, since each resource is cleared when
// released. The header list goes after the handle that uses it.
void HttpTransfer::Disconnect() {
    if (handle_) {
        Curl().multi_remove_handle(Pool::Instance().Multi(), handle_);
        Curl().easy_cleanup(std::exchange(handle_, nullptr));
    }
    if (headerList_) Curl().slist_free_all(std::exchange(headerList_, nullptr));
    if (!partFile_.empty()) {
        partStream_.close();
        std::remove(std::exchange(partFile_, {}).c_str());
    }
}

bool HttpTransfer::Receive(std::string_view bytes) {
    // Counts decoded bytes, so a small compressed reply can still pass the limit. With a limit of
    // 10, pieces of 6 and 5 bytes fail at the second, before it is stored.
    storedBytes_ += std::ssize(bytes);
    if (storedBytes_ > maxBytes.value_or(targetFile.empty() ? kMaxBodyBytes : kMaxFileBytes)) {
        dataError_ = "The reply is too large";
    } else if (targetFile.empty()) {
        body += bytes;
    } else if (!partStream_.write(bytes.data(), std::ssize(bytes))) {
        dataError_ = Format("Cannot write {}", targetFile);
    }
    // The error is only noted, because the handle cannot be removed inside its own callback.
    // Complete turns it into the result.
    return dataError_.empty();
}

void HttpTransfer::ReceiveHeader(std::string_view line) {
    // Each answer on the way, such as a redirect, starts with its own status line.
    if (line.starts_with("HTTP/")) responseHeaders.clear();
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || responseHeaders.size() >= kMaxResponseHeaders) return;
    responseHeaders.emplace_back(line.substr(0, colon), Strings::Trim(line.substr(colon + 1)));
}

void HttpTransfer::NoteProgress() {
    if (!handle_) return;
    // Uploaded bytes count as well, so a long upload is not taken for a stall.
    const int64_t before = downloadedBytes + uploadedBytes_;
    downloadedBytes = ByteCount(handle_, CURLINFO_SIZE_DOWNLOAD_T);
    uploadedBytes_ = ByteCount(handle_, CURLINFO_SIZE_UPLOAD_T);
    totalBytes = ByteCount(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    if (downloadedBytes + uploadedBytes_ == before) return;
    lastByteAt_ = Clock::RealTime();
    silence_.Restart();
}

void HttpTransfer::Complete(int curlCode) {
    long code = 0;
    Curl().easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &code);
    status = static_cast<int>(code);
    // Comes before curl's code, which would report a refused piece only as a general write error.
    if (!dataError_.empty()) return Finish(Result::DataError, dataError_);
    if (curlCode != CURLE_OK) {
        return Finish(Result::ConnectionError, Curl().easy_strerror(static_cast<CURLcode>(curlCode)));
    }
    // Redirects have been followed, so one that is left leads nowhere and its body is not what was asked for.
    if (status >= 300) return Finish(Result::ProtocolError, Format("HTTP {}", status));
    if (targetFile.empty()) return Finish(Result::Success);

    // Closing writes out what is still buffered, so a full disk may show only now. The target is
    // replaced after this check.
    partStream_.close();
    if (!partStream_) return Finish(Result::DataError, Format("Cannot write {}", targetFile));
    try {
        Files::Move(partFile_, targetFile);
        Finish(Result::Success);
    } catch (const IoError& failure) {
        Finish(Result::DataError, failure.what());
    }
}

void HttpTransfer::CheckTimeouts() {
    const double now = Clock::RealTime();
    if (timeout > 0 && now - startedAt_ >= timeout) Finish(Result::ConnectionError, "Request timeout");
    if (stallTimeout > 0 && now - lastByteAt_ >= stallTimeout) Finish(Result::ConnectionError, "The transfer stalled");
}

bool HttpTransfer::IsWorthWaitingFor() const {
    // With a patience of 1.5 seconds, waiting stops after 1.5 silent seconds, or 15 seconds after
    // connecting even if bytes keep coming.
    return handle_ && silence_.Seconds() < Network::Patience() && age_.Seconds() < Network::Patience() * kLongestHold;
}

}  // namespace engine
