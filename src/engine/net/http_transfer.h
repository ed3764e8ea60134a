/*
 * Declares the state that the copies of a request handle share: the options, the answer, and the
 * private curl and file resources. Options must be set before Start, since later polls read them.
 * Objects have to be owned by a shared_ptr, because Start adds a shared pointer to itself to the
 * pool.
 */
#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/http.h"
#include "engine/net/stopwatch.h"

// Declared here, with the curl handle kept as void*, so that including this header does not bring
// in libcurl's.
struct curl_slist;

namespace engine {

// The state behind an HttpRequest, and the work of moving it through libcurl.
class HttpTransfer : public std::enable_shared_from_this<HttpTransfer> {
public:
    HttpTransfer() = default;
    ~HttpTransfer();

    void Start(Action onDone);
    // Does nothing once the transfer has ended.
    void Finish(HttpRequest::Result outcome, std::string reason = {});
    static void PollAll();

    std::string url;
    std::optional<std::string> upload;
    bool headersOnly = false;
    HttpForm::Fields headers;
    double timeout = 0;
    double stallTimeout = 60;
    // Unset selects a default that depends on whether the body goes to memory or a file.
    std::optional<int64_t> maxBytes;
    std::string targetFile;

    HttpRequest::Result result = HttpRequest::Result::InProgress;
    int status = 0;
    std::string error;
    std::string body;
    HttpForm::Fields responseHeaders;
    int64_t downloadedBytes = 0;
    int64_t totalBytes = 0;

private:
    class Pool;

    void Connect();
    void ConfigureSecurity();
    void OpenPartFile();
    void Disconnect();
    bool Receive(std::string_view bytes);
    void ReceiveHeader(std::string_view line);
    void NoteProgress();
    void Complete(int curlCode);
    void CheckTimeouts();
    bool IsWorthWaitingFor() const;

    void* handle_ = nullptr;
    curl_slist* headerList_ = nullptr;
    Action onDone_;
    bool started_ = false;
    // Not empty while there is a part file to remove.
    std::string partFile_;
    std::ofstream partStream_;
    int64_t storedBytes_ = 0;
    int64_t uploadedBytes_ = 0;
    std::string dataError_;
    double startedAt_ = 0;
    double lastByteAt_ = 0;
    Stopwatch age_;
    Stopwatch silence_;
};

}  // namespace engine
