/*
 * Builds requests and reads their answers through handles that share one HttpTransfer, and encodes
 * and decodes form fields. The option setters write straight into that shared state and return the
 * handle, so that calls can be chained. Send passes the transfer on to be worked on by later
 * polls; the handle then only reads what those polls have stored.
 */
#include "engine/net/http.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/settings.h"
#include "engine/net/http_transfer.h"

namespace engine {
namespace {

// The handle is taken by value, so the suspended routine keeps the transfer alive.
Routine WaitUntilDone(HttpRequest request) {
    while (!request.IsDone()) co_await NextFrame();
}

}  // namespace

HttpForm HttpForm::Decode(std::string_view encoded) {
    HttpForm form;
    // Split before unescaping, so that an escaped "&" or "=" stays part of its field. "a=1&&b"
    // gives a with "1" and b with an empty value.
    for (const std::string& field : Strings::Split(encoded, '&', Strings::Empties::Drop)) {
        const size_t equals = field.find('=');
        form.Add(Strings::UrlUnescape(field.substr(0, equals)),
                 equals == std::string::npos ? "" : Strings::UrlUnescape(field.substr(equals + 1)));
    }
    return form;
}

void HttpForm::Add(std::string_view name, std::string_view value) {
    fields_.emplace_back(name, value);
}

void HttpForm::Add(std::string_view name, int64_t value) {
    Add(name, std::to_string(value));
}

std::optional<std::string> HttpForm::Find(std::string_view name) const {
    for (const auto& [fieldName, value] : fields_) {
        if (fieldName == name) return value;
    }
    return {};
}

std::string HttpForm::Encode() const {
    std::vector<std::string> fields;
    for (const auto& [name, value] : fields_)
        fields.push_back(Strings::UrlEscape(name) + '=' + Strings::UrlEscape(value));
    return Strings::Join(fields, "&");
}

HttpRequest HttpRequest::Get(std::string_view url) {
    HttpRequest request(std::make_shared<HttpTransfer>());
    // The slash is cut off because ServerUrl joins the path itself. Without a server the address
    // comes out empty.
    request.Transfer().url = url.starts_with('/') ? Settings::ServerUrl(url.substr(1)) : std::string(url);
    return request;
}

HttpRequest HttpRequest::Head(std::string_view url) {
    // Head and Post both start from Get, so the rule for a leading slash holds for them too.
    HttpRequest request = Get(url);
    request.Transfer().headersOnly = true;
    return request;
}

HttpRequest HttpRequest::Post(std::string_view url, const HttpForm& form) {
    return Post(url, form.Encode(), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::Post(std::string_view url, std::string body, std::string_view contentType) {
    HttpRequest request = Get(url);
    request.Transfer().upload = std::move(body);
    // The empty Expect keeps a large upload from waiting for a go-ahead that many servers never give.
    return request.Header("Content-Type", contentType).Header("Expect", "");
}

HttpRequest& HttpRequest::Header(std::string_view name, std::string_view value) {
    HttpForm::Fields& headers = Transfer().headers;
    // A later value replaces an earlier one whatever the case of the name, so a caller can
    // override the content type that Post sets.
    std::erase_if(headers, [&](const auto& header) { return Strings::EqualsIgnoreCase(header.first, name); });
    headers.emplace_back(name, value);
    return *this;
}

HttpRequest& HttpRequest::Timeout(double seconds) {
    Transfer().timeout = seconds;
    return *this;
}

HttpRequest& HttpRequest::StallTimeout(double seconds) {
    Transfer().stallTimeout = seconds;
    return *this;
}

HttpRequest& HttpRequest::MaxBytes(int64_t bytes) {
    Transfer().maxBytes = bytes;
    return *this;
}

HttpRequest& HttpRequest::SaveTo(std::string_view file) {
    Transfer().targetFile = file;
    return *this;
}

HttpRequest HttpRequest::Send(Callback<const HttpRequest&> onDone) const {
    // The callback holds a handle to the transfer that stores it. This cycle lasts until the pool
    // takes the callback out to run it or drops it.
    Transfer().Start([request = *this, onDone] { onDone(request); });
    return *this;
}

Routine HttpRequest::operator co_await() const {
    return WaitUntilDone(*this);
}

void HttpRequest::Abort() const {
    // Only the state changes here, and a request that has already ended keeps its result.
    Transfer().Finish(Result::ConnectionError, "Request aborted");
}

HttpRequest::Result HttpRequest::GetResult() const {
    return Transfer().result;
}

int HttpRequest::Status() const {
    return Transfer().status;
}

const std::string& HttpRequest::ErrorText() const {
    return Transfer().error;
}

const std::string& HttpRequest::Body() const {
    return Transfer().body;
}

std::string HttpRequest::ResponseHeader(std::string_view name) const {
    for (const auto& [headerName, value] : Transfer().responseHeaders) {
        if (Strings::EqualsIgnoreCase(headerName, name)) return value;
    }
    return {};
}

const std::string& HttpRequest::Url() const {
    return Transfer().url;
}

float HttpRequest::Progress() const {
    // Tested first, so that a success of unknown size still reads 1. While running, 30 of 120
    // bytes gives 0.25.
    if (Succeeded()) return 1;
    if (TotalBytes() == 0) return 0;
    return std::min(1.0f, static_cast<float>(DownloadedBytes()) / static_cast<float>(TotalBytes()));
}

int64_t HttpRequest::DownloadedBytes() const {
    return Transfer().downloadedBytes;
}

int64_t HttpRequest::TotalBytes() const {
    return Transfer().totalBytes;
}

// A const handle still gives access to the shared state, which is why Send and Abort can be const.
HttpTransfer& HttpRequest::Transfer() const {
    if (!transfer_) throw Error("The request handle is empty");
    return *transfer_;
}

}  // namespace engine
