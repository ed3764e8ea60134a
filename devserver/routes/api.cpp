/*
 * Wraps handlers in the checks and the JSON envelope that game endpoints share, then registers
 * them with the router. A call passes from the router through the identity check, if the endpoint
 * has one, into a store transaction around the handler. Refusals and JSON errors thrown inside
 * become envelopes with status 1, while other exceptions travel on to the router. The remaining
 * functions read and check single request fields, and most of them refuse by throwing, so they
 * belong inside a handler.
 */
#include "devserver/routes/api.h"

#include <algorithm>
#include <cctype>

#include "engine/core/date_time.h"

namespace devserver {
namespace {

using namespace engine;

constexpr std::string_view kBearer = "Bearer ";

Json Run(Store& store, const std::function<Json()>& work) {
    Json reply;
    // The try encloses the transaction, so an exception leaves the transaction before it is turned
    // into a reply. Catching it inside the work would let a refused handler's changes be kept.
    try {
        store.database.Transaction([&] { reply = work(); });
    } catch (const Refusal& refusal) {
        reply = Refused(refusal.what(), refusal.data);
    } catch (const JsonError& error) {
        reply = Refused(Format("malformed request: {}", error.what()));
    }
    return reply;
}

Response Reply(Store& store, const std::function<Json()>& work) {
    return Response::Json(Run(store, work).Write());
}

// The form may leave the player out, but it may not name another.
bool NamesAnother(const std::string& claimed, const Session& session) {
    // Compares text, not numbers: for account 42, "" and "42" pass, while "042" counts as another
    // account.
    return !claimed.empty() && claimed != std::to_string(session.accountId);
}

}  // namespace

void Api::Open(std::string path, OpenHandler handler) {
    // Captures the store itself rather than this Api, so the route needs the store to outlive it
    // but not the Api object.
    router_.Post(std::move(path), [&store = store, handler](const Request& request) {
        return Reply(store, [&] { return handler(request); });
    });
}

void Api::ForPlayer(std::string path, PlayerHandler handler) {
    router_.Post(std::move(path), [&store = store, handler](const Request& request) {
        const std::optional<Session> session = store.accounts.Authenticate(BearerToken(request));
        // A missing session is an HTTP 401 outside the envelope, whereas a token of another
        // account gets a normal response whose data asks for a new login.
        if (!session) return Response::Failure(401, "unknown or expired token");
        if (NamesAnother(request.Field("user_id"), *session)) {
            return Response::Json(Refused("logged in to another account", {{"need_relogin", 1}}).Write());
        }
        return Reply(store, [&] { return handler(request, *session); });
    });
}

void Api::OnPlayerEvent(std::string event, PlayerHandler handler) {
    router_.OnEvent(std::move(event), [&store = store, &sockets = sockets, handler](const Request& request) {
        // The player comes from what the socket was bound to at sign-in; the event carries no
        // token.
        const std::optional<Session> session = sockets.PlayerOf(request.socketId);
        if (!session) return Response::Json(Refused("not logged in").Write());
        const Json reply = Run(store, [&] {
            // Parsed inside Run, so that a malformed payload is answered as a refusal like any
            // other.
            const Json payload = Payload(request);
            const Json& claimed = payload["user_id"];
            if (!claimed.IsNull() && NamesAnother(claimed.AsString(), *session)) {
                throw Refusal("logged in to another account");
            }
            return handler(request, *session);
        });
        // Null can only come from the handler here, since each refusal is an object.
        return reply.IsNull() ? Response::Silent() : Response::Json(reply.Write());
    });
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
    // Without client_info the null value yields an empty name, and so does a device_name that is
    // not a string.
    const Json info = text.empty() ? Json() : ParseStrictJson(text);
    return info["device_name"].IsString() ? info["device_name"].AsString() : "";
}

int IntField(const Request& request, const std::string& name) {
    return ParseInt(request.Field(name), name);
}

std::string ClaimIdField(const Request& request) {
    constexpr size_t kLongest = 64;
    std::string id = request.Field("claim_id");
    // A cleaned id would name another send than the device's: it is refused, and the claim with it.
    const bool wellFormed = id.size() <= kLongest && std::all_of(id.begin(), id.end(), [](char c) {
                                // isalnum is undefined for negative values, which a plain char may
                                // hold for bytes above 127.
                                return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
                            });
    // An empty id passes, as all_of holds for no characters, and tells the caller that none was
    // sent.
    if (!wellFormed) throw Refusal("claim_id must be at most 64 letters, digits, '-' or '_'");
    return id;
}

std::vector<std::string> ClaimIdsField(const Request& request) {
    constexpr size_t kMost = 32;
    constexpr size_t kLongest = 64;
    const Json list = ParseStrictJson(request.Field("claim_ids"));
    if (!list.IsArray() || list.Items().size() > kMost) throw Refusal("claim_ids is not a list of at most 32 ids");
    // One bad id refuses the whole list. An empty list is fine, but an empty id is not, unlike in
    // ClaimIdField. Order and duplicates are kept.
    std::vector<std::string> ids;
    for (const Json& id : list.Items()) {
        if (!id.IsString() || id.AsString().empty() || id.AsString().size() > kLongest) {
            throw Refusal("a claim id is not a text of 1 to 64 characters");
        }
        for (const char c : id.AsString()) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') {
                throw Refusal("a claim id holds a character other than letters, digits, - and _");
            }
        }
        ids.push_back(id.AsString());
    }
    return ids;
}

Json GrantedAnswer(const std::vector<std::string>& granted) {
    Json list = Json::MakeArray();
    for (const std::string& id : granted) list.Append(id);
    Json data = Json::MakeObject();
    data["granted"] = std::move(list);
    return Accepted(std::move(data));
}

Refusal ClaimedAlready(const std::string& message, const std::string& grantedClaim) {
    Json data = Json::MakeObject();
    // The key is left out when the granted send is unknown, so the data is then an empty object.
    if (!grantedClaim.empty()) data["claim_id"] = grantedClaim;
    return Refusal(message, std::move(data));
}

Json Payload(const Request& request) {
    // An event without a body counts as one with an empty object, so handlers can look up keys
    // either way.
    Json payload = request.body.empty() ? Json::MakeObject() : ParseStrictJson(request.body);
    if (!payload.IsObject()) throw Refusal("the payload is not an object");
    return payload;
}

std::string BearerToken(const Request& request) {
    const auto header = request.headers.find("authorization");
    // The scheme must match exactly, including case and the one space: "Bearer abc" gives "abc",
    // and "bearer abc" gives an empty token.
    if (header == request.headers.end() || !header->second.starts_with(kBearer)) return {};
    return header->second.substr(kBearer.size());
}

}  // namespace devserver
