/*
 * Reads what the socket delivers into typed results. The base constructor takes the envelope from
 * the first argument and keeps its parts as JSON text; each derived constructor then parses its
 * own record from `data`, or for the times from the raw argument. Errors are logged and leave the
 * record absent, so callers test for its presence.
 */
#include "server/socket/game_socket_result_base.h"

#include "foundation/time/date_time_utils.h"
#include "server/api/api_result_base.h"
#include "social/chat/message_data.h"

namespace {

void LogUnreadable(const JsonError& error) {
    Log::Warning(Format("GameSocketResultBase : {}", error.what()));
}

// Leaves the record as it was for missing, empty or malformed data. An empty object counts as no
// record too, so msgData stays null for it.
template <class Record>
void ReadRecord(const std::string& data, Record& record) {
    try {
        if (!data.empty() && data != "{}") record = ParseJson<Record>(data);
    } catch (const JsonError& error) {
        LogUnreadable(error);
    }
}

// `fallback` is also the output of the parse, so for text that does not parse the result is what
// TryParseExactFormat leaves in it.
DateTime TimeOr(const Json& value, DateTime fallback) {
    const std::string text = JsonText(value);
    if (!text.empty()) DateTimeUtils::TryParseExactFormat(text, fallback);
    return fallback;
}

}  // namespace

GameSocketResultBase::GameSocketResultBase(const SocketClient::Arguments& arguments) {
    if (arguments.empty()) return;
    const Json& reply = arguments.front();
    try {
        // Thrown just to reach the logging below; the derived constructors still run, with `data`
        // empty.
        if (!reply.IsObject()) throw JsonError("Expected a JSON object");
        // Written back as JSON, so a text keeps its quotes: hi is stored as "hi", quotes included.
        if (reply.Has("msg")) msg = reply["msg"].Write();
        if (reply.Has("status")) status = reply["status"].Write();
        if (reply.Has("data")) data = reply["data"].Write();
        // The parameters arrive as a text that itself holds JSON, and are read just when `data` is
        // an object; with [1,2] they are skipped. They come last, so a failure here loses none of
        // the parts above.
        if (reply.Has("msg_params") && data.starts_with('{')) {
            msg_params_dict = ParseJson<std::map<std::string, std::string>>(reply["msg_params"].AsString());
        }
    } catch (const JsonError& error) {
        LogUnreadable(error);
    }
}

SocketNewMsgResult::SocketNewMsgResult(const SocketClient::Arguments& arguments) : GameSocketResultBase(arguments) {
    ReadRecord(data, msgData);
}

SocketCurrentMsgResult::SocketCurrentMsgResult(const SocketClient::Arguments& arguments)
    : GameSocketResultBase(arguments) {
    ReadRecord(data, messageDatas);
    // Null entries are dropped, so users of the list can follow each pointer without a test.
    if (messageDatas) std::erase(*messageDatas, nullptr);
}

SocketRequestRemoveResult::SocketRequestRemoveResult(const SocketClient::Arguments& arguments)
    : GameSocketResultBase(arguments) {
    ReadRecord(data, listRequestRemoved);
}

SocketRequestTimeResult::SocketRequestTimeResult(const SocketClient::Arguments& arguments)
    : GameSocketResultBase(arguments) {
    // The base constructor returns early without arguments, but this body still runs, and front()
    // on an empty list is undefined.
    if (arguments.empty()) return;
    // The times lie one level deeper than `data`, again as a text holding JSON, so they are taken
    // from the raw argument.
    const Json& inner = arguments.front()["data"]["data"];
    if (inner.IsNull()) return;
    try {
        const Json texts = ParseJsonObject(JsonText(inner));
        // Without a server time the device's UTC clock stands in for it.
        const DateTime server = TimeOr(texts["time_server"], DateTime::UtcNow());
        // A missing time becomes the server's own, which leaves no wait. A reply with just "heart"
        // gives boost and coin equal to `server`.
        times = {TimeOr(texts["boost"], server), TimeOr(texts["heart"], server), TimeOr(texts["coin"], server), server};
    } catch (const JsonError& error) {
        LogUnreadable(error);
    }
}
