/*
 * Finds out where the player is and stores the answer through DataLoginUtils. GetPlayerCountry
 * decides whether to ask at all, and its routine then tries the geolocation service. If that
 * address is refused or gives no usable place, the game server is asked instead. A place that was
 * stored from the service ends the routine, so the second source is purely a fallback.
 */
#include "data/remote/firebase_controller.h"
#include "data/rules/game_utils.h"
#include "data/save/data_utils.h"
#include "engine/io/settings.h"
#include "engine/net/http.h"
#include "engine/net/url.h"
#include "server/api/api_handler.h"
#include "server/api/api_server_cfg.h"
#include "server/login/data_login_utils.h"
#include "server/player/player_requests.h"
#include "ui/analytics/game_analytic_manager.h"

namespace {

constexpr const char* kGeolocationPath = "/json?fields=status,country,city,countryCode,timezone,offset";

std::string GeolocationAddress(const APIServerCfg* server) {
    // The server's configured address is used whole, while the setting holds only the base, to
    // which the path is added. Trimming its slashes keeps the join to a single one.
    if (server && !server->api_get_country.empty()) return server->api_get_country;
    const std::string service = Settings::Get(FirebaseController::API_GET_COUNTRY);
    return service.empty() ? "" : Strings::Trim(service, "/") + kGeolocationPath;
}

// The answer becomes the player's country, which the server and the team boards take: only a service that proves
// who it is, or one on this machine, is asked.
bool IsTrusted(std::string_view address) {
    const std::optional<Url> url = Url::Parse(address);
    // Text that does not parse as an address is refused as well, which leads to the game server.
    return url && (url->IsSecure() || url->IsLoopback());
}

// Tells whether the service knew the place.
bool StoreGeolocation(const std::string& body) {
    Json reply;
    try {
        reply = Json::Parse(body);
        // A JSON null passes this check and is turned down below without an event; a list or a
        // bare number is reported like damaged text.
        if (!reply.IsNull() && !reply.IsObject()) throw JsonError("Expected a JSON object");
    } catch (const JsonError&) {
        GameAnalyticManager::TrackEvent("zException FirebaseController IEGetPlayerCountry");
        return false;
    }
    if (reply.IsNull() || JsonText(std::as_const(reply)["status"]) != "success") return false;

    const auto store = [&](const char* name, void (*set)(std::string_view)) {
        // A field that the reply lacks leaves the earlier stored value alone.
        if (reply.Has(name)) set(JsonText(std::as_const(reply)[name]));
    };
    store("country", DataLoginUtils::SetPlayerCountry);
    store("countryCode", DataLoginUtils::SetPlayerCountryCode);
    store("timezone", DataLoginUtils::SetPlayerTimeZone);
    store("city", DataLoginUtils::SetPlayerCity);
    store("offset", DataLoginUtils::SetPlayerTimeOffset);
    return true;
}

void AskGameServer() {
    APIHandler::SendPost(APIGetCountry(), [](const std::shared_ptr<APIResultBase>& result) {
        const auto place = std::dynamic_pointer_cast<APIGetCountryResult>(result);
        // A failed request, or a result of another type, changes nothing.
        if (!place || !place->IsSucessRequest()) return;
        // Empty fields are skipped one by one, so a partial answer does not erase what is known.
        if (!place->country.empty()) DataLoginUtils::SetPlayerCountry(place->country);
        if (!place->countryCode.empty()) DataLoginUtils::SetPlayerCountryCode(place->countryCode);
        if (!place->city.empty()) DataLoginUtils::SetPlayerCity(place->city);
    });
}

}  // namespace

void FirebaseController::GetPlayerCountry() {
    // A stored country makes the question needless. Being offline returns before countryAsked_ is
    // set, so a later call can still ask; once set, this controller does not ask again, even if
    // both sources fail.
    if (countryAsked_ || !DataUtils::GetString("country", "").empty() || !GameUtils::HasInternet()) return;
    countryAsked_ = true;
    StartRoutine(IEGetPlayerCountry());
}

Routine FirebaseController::IEGetPlayerCountry() {
    // The server configuration may still be null here, and the setting is then used.
    const std::string address = GeolocationAddress(apiServerCfg.get());
    if (IsTrusted(address)) {
        HttpRequest request = HttpRequest::Get(address);
        request.Header("Accept", "application/json");
        co_await request.Send();
        // Only a stored place ends the routine. A failed request, an empty body or a status other
        // than "success" goes on to the game server.
        if (request.Succeeded() && !request.Body().empty() && StoreGeolocation(request.Body())) co_return;
    }
    AskGameServer();
}
