/*
 * Turns text fields of a chat line into values on demand: a bad user list is logged and read as
 * empty, while the expiry is parsed once and compared with server time.
 */
#include "social/chat/message_data.h"

#include "foundation/time/time_utils.h"

std::vector<std::string> MessageData::ParseAcceptedUsers() const {
    if (accepted_users.empty()) return {};
    try {
        return ParseJson<std::vector<std::string>>(accepted_users);
    } catch (const JsonError& error) {
        Log::Warning(Format("accepted_users unreadable: {}", error.what()));
        return {};
    }
}

DateTime MessageData::GetExpiredTime() {
    if (!parseTime && !time_expired.empty()) {
        parseTime = true;
        timeExpired = DateTime::TryParseExact(time_expired, "yyyy/MM/dd HH:mm:ss").value_or(DateTime::MinValue());
    }
    return timeExpired;
}

bool MessageData::IsExpiredMsg() {
    // Exactly 0 seconds left already counts as expired.
    return (GetExpiredTime() - TimeUtils::GetStableServerTime()).WholeSeconds() <= 0;
}
