#pragma once

#include "engine/engine.h"
#include "engine/net/socket_client.h"

// The envelope of what the server says on the socket. Its fields are JSON texts, so a status of "0" in quotes fails.
struct GameSocketResultBase {
    // Never throws: after an error the result keeps what it has read.
    explicit GameSocketResultBase(const SocketClient::Arguments& arguments);

    bool IsSuccess() const { return status == "0"; }

    std::string status;
    std::string data;
    std::string msg;
    std::optional<std::map<std::string, std::string>> msg_params_dict;
};
