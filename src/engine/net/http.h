#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace engine {

// The fields of a URL-encoded form or query, in the order added.
class HttpForm {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // Reads "a=1&b=2".
    static HttpForm Decode(std::string_view encoded);

    void Add(std::string_view name, std::string_view value);
    void Add(std::string_view name, int64_t value);
    // The first field of that name.
    std::optional<std::string> Find(std::string_view name) const;
    const Fields& All() const { return fields_; }
    std::string Encode() const;

private:
    Fields fields_;
};

class HttpTransfer;

// A handle to one HTTP request; copies share it. Once sent it runs to its end whether or not a handle is kept.
//     HttpRequest request = HttpRequest::Post(url, form).Header("Accept", "application/json").Timeout(20);
//     co_await request.Send();
//     if (request.Succeeded()) Use(request.Body());
// Only http and https are spoken, certificates are checked, and a body with a content encoding arrives decoded.
class HttpRequest {
public:
    enum class Result {
        InProgress,
        Success,
        // No whole answer came: no network, a time-out, a stall, an abort.
        ConnectionError,
        // The status is 300 or above.
        ProtocolError,
        // The body is too large or could not be stored.
        DataError,
    };

    // An empty handle, which throws when used.
    HttpRequest() = default;
    explicit operator bool() const { return transfer_ != nullptr; }

    // An address that begins with a slash is on the server of the settings, as those of the packed manifest are.
    static HttpRequest Get(std::string_view url);
    static HttpRequest Head(std::string_view url);
    static HttpRequest Post(std::string_view url, const HttpForm& form);
    static HttpRequest Post(std::string_view url, std::string body, std::string_view contentType);

    // Options, before Send. A line break in a header fails the request.
    HttpRequest& Header(std::string_view name, std::string_view value);
    // Real seconds for the whole request; 0, the default, for no limit.
    HttpRequest& Timeout(double seconds);
    // Real seconds without a byte; 60 by default, 0 for no limit.
    HttpRequest& StallTimeout(double seconds);
    // 32 MB by default, or 1 GB into a file.
    HttpRequest& MaxBytes(int64_t bytes);
    // Stores the body in a file in place of memory. The file changes only when the request succeeds.
    HttpRequest& SaveTo(std::string_view file);

    // Starts the request. It never ends, and `onDone` never runs, inside this call.
    HttpRequest Send(Callback<const HttpRequest&> onDone = nullptr) const;
    // Waits until the request is done.
    Routine operator co_await() const;
    // Ends it now as a connection error; `onDone` still runs, at the next poll.
    void Abort() const;

    bool IsDone() const { return GetResult() != Result::InProgress; }
    bool Succeeded() const { return GetResult() == Result::Success; }
    Result GetResult() const;
    // 0 when no answer came.
    int Status() const;
    // Empty unless the request failed.
    const std::string& ErrorText() const;
    // Also filled for a protocol error.
    const std::string& Body() const;
    // By name in any case; empty when absent.
    std::string ResponseHeader(std::string_view name) const;
    const std::string& Url() const;

    // From 0 to 1. It stays 0 until the end when the server does not tell the size.
    float Progress() const;
    int64_t DownloadedBytes() const;
    // 0 while unknown.
    int64_t TotalBytes() const;

private:
    explicit HttpRequest(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}
    HttpTransfer& Transfer() const;

    std::shared_ptr<HttpTransfer> transfer_;
};

}  // namespace engine
