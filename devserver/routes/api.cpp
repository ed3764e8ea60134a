#include "devserver/routes/api.h"

#include "engine/core/date_time.h"

namespace devserver {
namespace {

using namespace engine;

constexpr std::string_view kBearer = "Bearer ";

Response Answer(Store& store, const std::function<Json()>& work) {
    Json reply;
    try {
        store.database.Transaction([&] { reply = work(); });
    } catch (const JsonError& error) {
        reply = Refused(Format("malformed request: {}", error.what()));
    }
    return Response::Json(reply.Write());
}

std::string BearerToken(const Request& request) {
    const auto header = request.headers.find("authorization");
    if (header == request.headers.end() || !header->second.starts_with(kBearer)) return {};
    return header->second.substr(kBearer.size());
}

Handler Transactional(Store& store, Api::OpenHandler handler) {
    return [&store, handler](const Request& request) { return Answer(store, [&] { return handler(request); }); };
}

}  // namespace

void Api::Open(std::string path, OpenHandler handler) {
    router_.Post(std::move(path), Transactional(store, std::move(handler)));
}

void Api::ForPlayer(std::string path, PlayerHandler handler) {
    router_.Post(std::move(path), [&store = store, handler](const Request& request) {
        const std::optional<Session> session = store.accounts.Authenticate(BearerToken(request));
        if (!session) return Response::Failure(401, "unknown or expired token");
        return Answer(store, [&] { return handler(request, *session); });
    });
}

void Api::OnEvent(std::string event, OpenHandler handler) {
    router_.OnEvent(std::move(event), Transactional(store, std::move(handler)));
}

Json Accepted(Json data) {
    return {{"status", 0}, {"msg", ""}, {"data", std::move(data)}};
}

Json Refused(std::string message, Json data) {
    return {{"status", 1}, {"msg", std::move(message)}, {"data", std::move(data)}};
}

std::string ServerTime() {
    // Inside a test this is the game's virtual clock, so that a login does not move the game to another day.
    return DateTime::UtcNow().ToString("yyyy/MM/dd HH:mm:ss");
}

std::string DeviceName(const Request& request) {
    const std::string text = request.Field("client_info");
    const Json info = text.empty() ? Json() : Json::Parse(text);
    return info["device_name"].IsString() ? info["device_name"].AsString() : "";
}

}  // namespace devserver
