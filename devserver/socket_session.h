#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "devserver/dispatcher.h"

namespace devserver {

/// Takes over a connection that has asked for a WebSocket, and speaks socket.io on it until the peer leaves.
void StartSocketSession(boost::asio::ip::tcp::socket socket,
                        const boost::beast::http::request<boost::beast::http::string_body>& upgrade,
                        Dispatcher& dispatcher);

}  // namespace devserver
