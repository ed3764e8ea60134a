#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/json.h"

namespace engine {

struct SocketOptions {
    bool reconnect = true;
    // Seconds before the first new attempt. Each failure doubles the wait, up to the maximum.
    double reconnectDelay = 2;
    double maxReconnectDelay = 10;
    // 0 never gives up.
    int maxReconnectAttempts = 0;
    double connectTimeout = 20;
    // A larger message drops the connection.
    size_t maxMessageBytes = size_t{1} << 20;
    // What the connect packet carries to the server, asked again at every connection so that a renewed token goes.
    std::function<Json()> auth;
};

// A socket.io client (Engine.IO 4, WebSocket only, the main namespace). Handlers run on the main thread, in the frame's
// network step, and may close or destroy the client. Beside the server's events it raises "connect" (after every
// connection), "disconnect", "connect_error", "reconnecting", "reconnect_attempt", "reconnect" and "reconnect_failed".
class SocketClient {
public:
    using Arguments = std::vector<Json>;
    using Handler = Callback<const Arguments&>;

    // The address is http, https, ws or wss; without a path it gets "/socket.io/".
    explicit SocketClient(std::string_view url, const SocketOptions& options = {});
    ~SocketClient();
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    // Does nothing while the client is connected or trying to be.
    void Open();
    // Sends what is queued, says goodbye and stops reconnecting. Raises nothing.
    void Close();
    bool IsConnected() const;

    void On(std::string_view event, Handler handler);
    void Off(std::string_view event);
    void OffAll();

    // Returns false, and sends nothing, while the connection is down.
    bool Emit(std::string_view event, const Arguments& arguments = {});

    // For Network::Poll.
    static void PollAll();

private:
    class Session;
    std::shared_ptr<Session> session_;
};

}  // namespace engine
