/*
 * Turns the socket's arguments into typed records. The base constructor runs first; three of the
 * four results then pass its data text through ReadRecord, while the time result digs its texts
 * out of the first argument itself. Bad JSON is logged and the record stays as it was.
 */
#include "social/teams/team_socket_results.h"

#include "foundation/time/date_time_utils.h"
#include "server/api/api_result_base.h"
#include "social/chat/message_data.h"

namespace {

void LogUnreadable(const JsonError& error) {
    Log::Warning(Format("GameSocketResultBase : {}", error.what()));
}

template <class Record>
void ReadRecord(const std::string& data, Record& record) {
    try {
        // Parsing comes before the assignment, so a throw leaves the record untouched.
        if (!data.empty() && data != "{}") record = ParseJson<Record>(data);
    } catch (const JsonError& error) {
        LogUnreadable(error);
    }
}

DateTime TimeOr(const Json& value, DateTime fallback) {
    const std::string text = JsonText(value);
    if (!text.empty()) DateTimeUtils::TryParseExactFormat(text, fallback);
    return fallback;
}

}  // namespace

SocketNewMsgResult::SocketNewMsgResult(const SocketClient::Arguments& arguments) : GameSocketResultBase(arguments) {
    ReadRecord(data, msgData);
}

SocketCurrentMsgResult::SocketCurrentMsgResult(const SocketClient::Arguments& arguments)
    : GameSocketResultBase(arguments) {
    ReadRecord(data, messageDatas);
    // Null entries are dropped, so each pointer left in the list leads to a message.
    if (messageDatas) std::erase(*messageDatas, nullptr);
}

SocketRequestRemoveResult::SocketRequestRemoveResult(const SocketClient::Arguments& arguments)
    : GameSocketResultBase(arguments) {
    ReadRecord(data, listRequestRemoved);
}

SocketRequestTimeResult::SocketRequestTimeResult(const SocketClient::Arguments& arguments)
    : GameSocketResultBase(arguments) {
    if (arguments.empty()) return;
    const Json& inner = arguments.front()["data"]["data"];
    if (inner.IsNull()) return;
    try {
        const Json texts = ParseJsonObject(JsonText(inner));
        // The server's time is read first because it stands in for a missing one: with no "heart"
        // text, heart equals server.
        const DateTime server = TimeOr(texts["time_server"], DateTime::UtcNow());
        // All four are DateTime, so the order must follow Times: boost, heart, coin, server.
        times = {TimeOr(texts["boost"], server), TimeOr(texts["heart"], server), TimeOr(texts["coin"], server), server};
    } catch (const JsonError& error) {
        LogUnreadable(error);
    }
}
