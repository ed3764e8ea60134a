#pragma once

#include "devserver/router.h"
#include "devserver/store/store.h"
#include "engine/core/json.h"

namespace devserver {

/// Adds the game server's endpoints. Each answers with a JSON envelope, and runs in one transaction.
class Api {
public:
    using OpenHandler = std::function<engine::Json(const Request&)>;
    using PlayerHandler = std::function<engine::Json(const Request&, const Session&)>;

    Api(Router& router, Store& store) : store(store), router_(router) {}

    /// An endpoint that anyone may call.
    void Open(std::string path, OpenHandler handler);
    /// One that answers 401 without a live access token.
    void ForPlayer(std::string path, PlayerHandler handler);
    /// An event of the socket, whose payload is the request's body.
    void OnEvent(std::string event, OpenHandler handler);

    Store& store;

private:
    Router& router_;
};

engine::Json Accepted(engine::Json data = engine::Json::MakeObject());
engine::Json Refused(std::string message, engine::Json data = engine::Json::MakeObject());

/// UTC, in the form that the game reads.
std::string ServerTime();
/// The name in the request's "client_info", or empty.
std::string DeviceName(const Request& request);

}  // namespace devserver
