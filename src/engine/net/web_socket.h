#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/url.h"

namespace engine {

// One WebSocket connection that carries text messages. It moves only inside Poll, and never reconnects.
class WebSocket {
public:
    // A secure address is spoken over TLS, with the certificate and its host name checked.
    static std::unique_ptr<WebSocket> Connect(const Url& url, size_t maxMessageBytes);
    using Connector = std::function<std::unique_ptr<WebSocket>(const Url& url, size_t maxMessageBytes)>;
    // Makes Connect reach a peer of the caller's own in place of the network, so that what a peer may send can be
    // tried without one. An empty connector restores the network.
    static void SetConnector(Connector connector);
    virtual ~WebSocket() = default;

    // Does the work that is ready, after waiting up to `waitSeconds` for some.
    virtual void Poll(double waitSeconds = 0) = 0;
    virtual void Send(std::string message) = 0;
    // Gives the queued messages a moment to leave.
    virtual void Flush() = 0;
    virtual std::optional<std::string> Receive() = 0;
    // Why the connection ended; empty while it lasts.
    virtual const std::string& Failure() const = 0;
};

}  // namespace engine
