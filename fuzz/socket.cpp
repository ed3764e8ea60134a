// What the server says on the socket: a socket.io event packet, read as the client does, then as each result.
#include "engine/core/json.h"
#include "server/socket/game_socket_result_base.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view packet(reinterpret_cast<const char*>(data), size);
    if (!packet.starts_with("42")) return 0;
    packet.remove_prefix(2);
    packet.remove_prefix(std::min(packet.find_first_not_of("0123456789"), packet.size()));
    try {
        const Json event = Json::Parse(packet);
        const std::vector<Json>& items = event.Items();
        if (items.empty()) return 0;
        const SocketClient::Arguments arguments(items.begin() + 1, items.end());
        (void)GameSocketResultBase(arguments).IsSuccess();
        (void)SocketNewMsgResult(arguments);
        (void)SocketCurrentMsgResult(arguments);
        (void)SocketRequestRemoveResult(arguments);
        (void)SocketRequestTimeResult(arguments);
    } catch (const JsonError&) {
    }
    return 0;
}
