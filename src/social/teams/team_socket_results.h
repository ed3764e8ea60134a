#pragma once

#include "engine/engine.h"
#include "engine/net/socket_client.h"
#include "social/teams/game_socket_result_base.h"

struct MessageData;

// What the server says on the socket about the team. In each of these the record is absent when "data" is missing,
// empty or malformed.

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
