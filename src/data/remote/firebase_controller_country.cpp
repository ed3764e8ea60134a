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
constexpr double kTimeoutSeconds = 20;
constexpr int kLongestReply = 4096;
constexpr int kLongestName = 64;
constexpr int kLargestOffsetSeconds = 18 * 3600;

std::string GeolocationAddress(const APIServerCfg* server) {
    if (server && !server->api_get_country.empty()) return server->api_get_country;
    const std::string service = Settings::Get(FirebaseController::API_GET_COUNTRY);
    return service.empty() ? "" : Strings::Trim(service, "/") + kGeolocationPath;
}

bool IsTrusted(std::string_view address) {
    const std::optional<Url> url = Url::Parse(address);
    return url && (url->IsSecure() || url->IsLoopback());
}

// What is stored here is shown to other players and sent on to the server, so each field must look like what it is.
bool IsPlaceName(std::string_view text) {
    return !text.empty() && Strings::Length(text) <= kLongestName && GameUtils::RemoveEmoji(text) == text &&
           text.find_first_of("<>\"\\") == std::string_view::npos;
}

bool IsCountryCode(std::string_view text) {
    return text.size() == 2 && AllOf(text, [](char c) { return c >= 'A' && c <= 'Z'; });
}

void StorePlace(const std::string& country, const std::string& countryCode, const std::string& city) {
    if (IsPlaceName(country)) DataLoginUtils::SetPlayerCountry(country);
    if (IsCountryCode(countryCode)) DataLoginUtils::SetPlayerCountryCode(countryCode);
    if (IsPlaceName(city)) DataLoginUtils::SetPlayerCity(city);
}

// Tells whether the service knew the place.
bool StoreGeolocation(const std::string& body) {
    Json reply;
    try {
        reply = Json::Parse(body);
    } catch (const JsonError&) {
        GameAnalyticManager::TrackEvent("zException FirebaseController IEGetPlayerCountry");
        return false;
    }
    const auto text = [&](const char* name) {
        return std::as_const(reply)[name].IsString() ? reply[name].AsString() : "";
    };
    if (text("status") != "success") return false;

    StorePlace(text("country"), text("countryCode"), text("city"));
    if (IsPlaceName(text("timezone"))) DataLoginUtils::SetPlayerTimeZone(text("timezone"));
    const std::optional<int> offset = Strings::TryParseInt(JsonText(reply["offset"]));
    if (offset && *offset >= -kLargestOffsetSeconds && *offset <= kLargestOffsetSeconds) {
        DataLoginUtils::SetPlayerTimeOffset(std::to_string(*offset));
    }
    return true;
}

void AskGameServer() {
    APIHandler::SendPost(APIGetCountry(), [](const std::shared_ptr<APIResultBase>& result) {
        const auto place = std::dynamic_pointer_cast<APIGetCountryResult>(result);
        if (place && place->IsSucessRequest()) StorePlace(place->country, place->countryCode, place->city);
    });
}

}  // namespace

void FirebaseController::GetPlayerCountry() {
    if (countryAsked_ || !DataUtils::GetString("country", "").empty() || !GameUtils::HasInternet()) return;
    countryAsked_ = true;
    StartRoutine(IEGetPlayerCountry());
}

Routine FirebaseController::IEGetPlayerCountry() {
    const std::string address = GeolocationAddress(apiServerCfg.get());
    if (IsTrusted(address)) {
        HttpRequest request = HttpRequest::Get(address);
        request.Header("Accept", "application/json").Timeout(kTimeoutSeconds).MaxBytes(kLongestReply);
        co_await request.Send();
        if (request.Succeeded() && !request.Body().empty() && StoreGeolocation(request.Body())) co_return;
    }
    AskGameServer();
}
