#pragma once

#include "engine/engine.h"
#include "engine/net/socket_client.h"

struct MessageData;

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

// In each of these the record is absent when "data" is missing, empty or malformed.

struct SocketNewMsgResult : GameSocketResultBase {
    explicit SocketNewMsgResult(const SocketClient::Arguments& arguments);

    std::shared_ptr<MessageData> msgData;
};

struct SocketCurrentMsgResult : GameSocketResultBase {
    explicit SocketCurrentMsgResult(const SocketClient::Arguments& arguments);

    std::optional<std::vector<std::shared_ptr<MessageData>>> messageDatas;
};

struct SocketRequestRemoveResult : GameSocketResultBase {
    explicit SocketRequestRemoveResult(const SocketClient::Arguments& arguments);

    std::optional<std::vector<int>> listRequestRemoved;
};

// When the player may ask for help again, by the server's clock.
struct SocketRequestTimeResult : GameSocketResultBase {
    struct Times {
        DateTime boost;
        DateTime heart;
        DateTime coin;
        DateTime server;
    };

    explicit SocketRequestTimeResult(const SocketClient::Arguments& arguments);

    std::optional<Times> times;
};
