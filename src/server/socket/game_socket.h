#pragma once

#include "engine/engine.h"
#include "engine/net/socket_client.h"

// The live connection to the server's socket, which knows the player by the login token alone. What is said on it is
// for its users; it only sends each payload as the server expects it.
class GameSocket {
public:
    // Replaces the connection with one to the configured address, not yet open; false when none is configured.
    // `onConnect` runs at every connection, and `onRenewed` once a token that the server refused has been renewed.
    bool Create(Action onConnect, Action onRenewed);
    void Open();
    void Close();
    bool IsConnected() const { return client && client->IsConnected(); }

    void On(std::string_view event, SocketClient::Handler handler);
    void Off(std::string_view event);
    void OffAll();
    // The server expects the payload's text as the one argument, not the object itself.
    void Emit(std::string_view event, const Json& payload);

    // A new login may renew a refused token again.
    void AllowRenewal() { refreshedForSocket = false; }

private:
    void OnRefused(const SocketClient::Arguments& arguments);

    std::unique_ptr<SocketClient> client;
    Action renewed;
    // The server refuses a socket whose token has expired; one refresh is tried before giving up until the next login.
    bool refreshedForSocket = false;
};
