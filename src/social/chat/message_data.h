#pragma once

#include "engine/core/date_time.h"
#include "engine/engine.h"
#include "social/chat/message_type.h"

// A line of the team chat. `object_type` is the booster or the restaurant that a help request is for.
struct MessageData {
    std::string msg;
    int user_id = 0;
    std::string fullname;
    int avatar_id = 0;
    std::string avatar_url;
    int request_id = 0;
    int object_type = 0;
    MESSAGE_TYPE request_type = MESSAGE_TYPE::HEART;
    int request_number = 0;
    int accepted_number = 0;
    std::string time_request;
    std::string time_expired;
    std::string accepted_users;
    int msg_error = 0;
    int sticker_id = 0;
    int sticker_cate = 0;
    std::string dataExt;
    FIELDS(msg, user_id, fullname, avatar_id, avatar_url, request_id, object_type, request_type, request_number,
           accepted_number, time_request, time_expired, accepted_users, msg_error, sticker_id, sticker_cate, dataExt);

    virtual ~MessageData() = default;

    // The ids of those who answered, as texts; empty when none did or the text is unreadable.
    std::vector<std::string> ParseAcceptedUsers() const;
    // `time_expired` read once; a text that does not read gives the earliest date, and is not read again.
    DateTime GetExpiredTime();
    // A line without a readable expiry counts as expired.
    virtual bool IsExpiredMsg();
    std::shared_ptr<MessageData> Clone() const { return std::make_shared<MessageData>(*this); }

    DateTime timeExpired{};

private:
    bool parseTime = false;
};
