#pragma once

#include "devserver/dispatcher.h"
#include "devserver/router.h"
#include "devserver/sockets.h"
#include "devserver/store/store.h"
#include "devserver/strict.h"
#include "engine/core/json.h"

namespace devserver {

/// Adds the game server's endpoints. Each answers with a JSON envelope, and runs in one transaction. A handler refuses
/// by throwing a `Refusal`, which keeps none of its changes.
///
/// The player is always the one of the bearer token, or of the socket session's handshake: a "user_id" in the form or
/// payload that names anyone else is refused before the handler runs.
class Api {
public:
    using OpenHandler = std::function<engine::Json(const Request&)>;
    using PlayerHandler = std::function<engine::Json(const Request&, const Session&)>;

    Api(Router& router, Store& store, Sockets& sockets) : store(store), sockets(sockets), router_(router) {}

    /// An endpoint that anyone may call.
    void Open(std::string path, OpenHandler handler);
    /// One that answers 401 without a live access token.
    void ForPlayer(std::string path, PlayerHandler handler);
    /// An event of the socket, whose payload is the request's body, from a session bound to a player. The result goes
    /// back as "<event>_result"; a null result sends nothing, for a handler that has answered by pushes.
    void OnPlayerEvent(std::string event, PlayerHandler handler);

    /// For pages and development routes outside the envelope.
    Router& router() { return router_; }

    Store& store;
    Sockets& sockets;

private:
    Router& router_;
};

engine::Json Accepted(engine::Json data = engine::Json::MakeObject());
engine::Json Refused(std::string message, engine::Json data = engine::Json::MakeObject());

/// UTC, in the form that the game reads.
std::string ServerTime();
/// The name in the request's "client_info", or empty.
std::string DeviceName(const Request& request);
/// The form's field as a whole number; a refusal when it is missing or anything else.
int IntField(const Request& request, const std::string& name);
/// The device's id of this send of a reward claim, kept to say later which send was granted; empty when it sent none.
/// A refusal when it is longer than 64 or holds anything but letters, digits, '-' and '_'.
std::string ClaimIdField(const Request& request);
/// The sends asked about in "claim_ids", a list of at most 32 of them as JSON text; a refusal for anything else.
std::vector<std::string> ClaimIdsField(const Request& request);
/// The answer to a question about sends: {"granted": [those of them that the account was granted]}.
engine::Json GrantedAnswer(const std::vector<std::string>& granted);
/// A refusal of a claim taken already, naming the granted send when one was named.
Refusal ClaimedAlready(const std::string& message, const std::string& grantedClaim);
/// The event's payload, which must be an object.
engine::Json Payload(const Request& request);
/// The bearer token of the request, or empty.
std::string BearerToken(const Request& request);

}  // namespace devserver
