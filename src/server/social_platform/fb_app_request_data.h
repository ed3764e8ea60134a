#pragma once

#include "engine/engine.h"

struct FBAppRequestUserData {
    std::string id;
    std::string name;
    FIELDS(id, name);
};

// The payload of a lives request. The type is "ask_lives" or "send_lives".
struct FBAppRequestInfo {
    std::string type;
    int userId = 0;
    FIELDS(type, userId);
};

// A request from a friend, as the social network lists it.
struct FBAppRequestData {
    // A malformed payload reads as an empty one.
    const FBAppRequestInfo& TryParseRequestInfo() const;

    std::string created_time;
    std::string message;
    std::string id;
    std::string data;
    mutable std::optional<FBAppRequestInfo> requestInfo;
    FBAppRequestUserData to;
    FBAppRequestUserData from;
    FIELDS(created_time, message, id, data, to, from);
};
