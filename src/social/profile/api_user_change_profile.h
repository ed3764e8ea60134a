#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// The player's new name and avatar for the server, which checks them again.
struct APIUserChangeProfile : APIBase {
    APIUserChangeProfile(const std::string& fullname, int avatarId, const std::string& avatarUrl);
    // Its JSON text.
    std::string new_profile;
    FIELDS(new_profile);
};

struct APIUserChangeProfileResult : APIResultBase {};
