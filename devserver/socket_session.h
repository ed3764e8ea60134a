#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "devserver/dispatcher.h"
#include "devserver/reserve.h"

namespace devserver {

struct SocketTiming {
    std::chrono::milliseconds pingInterval;
    std::chrono::milliseconds pingTimeout;
    std::chrono::milliseconds signInTime;
};

/// Takes over a connection that has asked for a WebSocket, and speaks socket.io on it until the peer leaves. The
/// player is the one of the token in the CONNECT packet's auth ({"token": ...}); without one the session is refused.
/// Until it signs in, the session is among the first holders to give up their descriptor, and it is closed when it has
/// not signed in in time.
void StartSocketSession(boost::asio::ip::tcp::socket socket, Descriptors::Held descriptor,
                        const boost::beast::http::request<boost::beast::http::string_body>& upgrade,
                        Dispatcher& dispatcher, SocketTiming timing, Holders& holders);

}  // namespace devserver
