#include "devserver/routes/routes.h"

namespace devserver {

using namespace engine;

// Nobody has friends in the simulated network, so every list is empty and no request is delivered.
void AddSocialNetworkRoutes(Api& api) {
    api.Open("/social/query", [](const Request&) { return Json{{"data", Json::MakeArray()}}; });
    api.Open("/social/app_request", [](const Request&) { return Json{{"to", Json::MakeArray()}}; });
    api.ForPlayer("/apix/friend_add_facebook_friends", [](const Request&, const Session&) { return Accepted(); });
}

}  // namespace devserver
