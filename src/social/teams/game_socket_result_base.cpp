/*
 * Reads the first argument of a socket reply into text fields, which IsSuccess and the reply
 * handlers then use.
 */
#include "social/teams/game_socket_result_base.h"

#include "server/api/api_result_base.h"

namespace {

void LogUnreadable(const JsonError& error) {
    Log::Warning(Format("GameSocketResultBase : {}", error.what()));
}

}  // namespace

GameSocketResultBase::GameSocketResultBase(const SocketClient::Arguments& arguments) {
    // The status stays empty then, and IsSuccess reads that as a failure.
    if (arguments.empty()) return;
    const Json& reply = arguments.front();
    try {
        // Caught below in this same constructor, so it ends up as a log line.
        if (!reply.IsObject()) throw JsonError("Expected a JSON object");
        if (reply.Has("msg")) msg = reply["msg"].Write();
        if (reply.Has("status")) status = reply["status"].Write();
        if (reply.Has("data")) data = reply["data"].Write();
        if (reply.Has("msg_params") && data.starts_with('{')) {
            msg_params_dict = ParseJson<std::map<std::string, std::string>>(reply["msg_params"].AsString());
        }
    } catch (const JsonError& error) {
        LogUnreadable(error);
    }
}
