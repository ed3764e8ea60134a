/*
 * Owns the socket client and renews a refused login token once. Create must succeed before Open,
 * On or Off, which use the client unchecked; Close, OffAll and Emit do nothing without one. A
 * refusal leads through OnRefused to a token refresh, and its success runs the `onRenewed` given
 * to Create.
 */
#include "server/socket/game_socket.h"

#include "server/api/api_constants.h"
#include "server/api/api_extensions.h"
#include "server/api/api_refresh_token.h"
#include "server/api/api_result_base.h"
#include "server/login/data_login_utils.h"

namespace {

constexpr double kReconnectSeconds = 2;

}  // namespace

bool GameSocket::Create(Action onConnect, Action onRenewed) {
    const std::string address = APIConstants::API_SOCKET_URL();
    if (address.empty()) return false;

    renewed = std::move(onRenewed);
    // The server knows the player by the token alone.
    client = std::make_unique<SocketClient>(address, SocketOptions{.reconnectDelay = kReconnectSeconds, .auth = [] {
                                                                       // Read when the client asks for it, not stored at
                                                                       // Create, so a renewed token can be picked up.
                                                                       return Json{{"token", DataLoginUtils::Token()}};
                                                                   }});
    client->On("connect", [onConnect = std::move(onConnect)](const SocketClient::Arguments&) { onConnect(); });
    client->On("connect_error", [this](const SocketClient::Arguments& arguments) { OnRefused(arguments); });
    return true;
}

void GameSocket::Open() {
    // These events are just logged; reconnecting itself is left to the client.
    for (const char* event : {"reconnect", "reconnecting", "reconnect_attempt", "reconnect_failed"}) {
        client->On(event, [event](const SocketClient::Arguments&) { Log::Info(Format("Socket: {}", event)); });
    }
    client->Open();
}

void GameSocket::OnRefused(const SocketClient::Arguments& arguments) {
    const bool unknownPlayer = !arguments.empty() && arguments.front().IsString() &&
                               Strings::Contains(arguments.front().AsString(), "not logged in");
    // The flag is set just for a refusal of the login, as the first test stops other errors before
    // the exchange. A timeout followed by "not logged in" still refreshes; a second "not logged
    // in" returns here. Create does not reset the flag, so making a new connection after a renewal
    // cannot start an endless round of refreshes.
    if (!unknownPlayer || std::exchange(refreshedForSocket, true)) return;
    // Holds its own copy of the action, so a Create during the refresh does not change what this
    // answer runs.
    const auto reopen = [renewed = renewed](const std::shared_ptr<APIResultBase>& result) {
        if (result && result->IsSucessRequest()) renewed();
    };
    const APIFailure failed = [](int64_t, const std::string&) { Log::Info("Socket: the token could not be renewed"); };
    APIExtensions::SendPostAPI(APIRefreshToken(), {reopen, failed, failed}, false);
}

void GameSocket::Close() {
    if (client) client->Close();
}

void GameSocket::On(std::string_view event, SocketClient::Handler handler) {
    client->On(event, std::move(handler));
}

void GameSocket::Off(std::string_view event) {
    client->Off(event);
}

void GameSocket::OffAll() {
    if (client) client->OffAll();
}

void GameSocket::Emit(std::string_view event, const Json& payload) {
    // Without a client the message is dropped, not queued.
    if (client) client->Emit(event, {Json(payload.Write())});
}
