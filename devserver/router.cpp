/*
 * Turns request targets and form bodies into fields, and hands each request to the handler
 * registered for its method and path. Registration puts routes at the front of one list, and
 * dispatch walks that list from the front and stops at the first fit. Socket events share the list
 * under a method name of their own.
 */
#include "devserver/router.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace devserver {
namespace {

using namespace engine;

// One pass, and nothing made for the empty pairs that a hostile form may be full of.
Fields ParseFields(std::string_view text) {
    Fields fields;
    for (size_t start = 0; start < text.size();) {
        // Without another '&', find gives npos and min turns it into the text's end. "a=1&&b"
        // yields a as "1", skips the empty pair and yields b as "".
        const size_t end = std::min(text.find('&', start), text.size());
        const std::string_view pair = text.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        // Splits at the first '=' and unescapes afterwards, so an escaped '=' or '&' stays part of
        // its name or value. A repeated name keeps its last value.
        fields[Strings::UrlUnescape(pair.substr(0, equals))] =
            equals == std::string_view::npos ? "" : Strings::UrlUnescape(pair.substr(equals + 1));
    }
    return fields;
}

}  // namespace

Request::Request(std::string method, std::string_view target) : method(std::move(method)) {
    const size_t mark = target.find('?');
    path = Strings::UrlUnescape(target.substr(0, mark));
    if (mark != std::string_view::npos) query = ParseFields(target.substr(mark + 1));
}

const Fields& Request::Form() const {
    // The parse is kept, so a body changed after the first field read would go unnoticed.
    if (!form_) form_ = ParseFields(body);
    return *form_;
}

std::string Request::Field(const std::string& name) const {
    // The query wins over the body, which is not even parsed when the name is found here.
    if (const auto found = query.find(name); found != query.end()) return found->second;
    const auto found = Form().find(name);
    return found != Form().end() ? found->second : "";
}

bool Request::HasField(const std::string& name) const {
    return query.contains(name) || Form().contains(name);
}

Response Response::Json(std::string body) {
    return {.contentType = "application/json", .body = std::move(body)};
}

Response Response::Failure(int status, std::string reason) {
    return {.status = status, .contentType = "text/plain", .body = std::move(reason)};
}

Response Response::Silent() {
    return {.status = 204};
}

void Router::Get(std::string path, Handler handler) {
    // Inserting at the front is what lets a later route override an earlier one.
    routes_.insert(routes_.begin(), {"GET", std::move(path), std::move(handler)});
}

void Router::Post(std::string path, Handler handler) {
    routes_.insert(routes_.begin(), {"POST", std::move(path), std::move(handler)});
}

void Router::OnEvent(std::string event, Handler handler) {
    routes_.insert(routes_.begin(), {kEventMethod, std::move(event), std::move(handler)});
}

Response Router::Dispatch(const Request& request) const {
    for (const Route& route : routes_) {
        const bool fits = route.path.ends_with('/') ? request.path.starts_with(route.path) : request.path == route.path;
        if (!fits || route.method != request.method) continue;
        try {
            return route.handler(request);
        } catch (const std::exception& error) {
            // A throwing handler ends the search; no older route is tried.
            return Response::Failure(500, error.what());
        }
    }
    return Response::Failure(404, "no such route");
}

}  // namespace devserver
