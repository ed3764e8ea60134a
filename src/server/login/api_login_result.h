#pragma once

#include "server/api/api_refresh_token.h"

// The reply to a login of any kind. Reading it stores its tokens.
struct APILoginResult : APITokenResult {
    // Success, with everything that a login must not go on without.
    bool IsUsable() const { return IsSucessRequest() && !damaged && userId != 0; }

    int userId = 0;
    std::string fullName;
    std::string allDatas;
    int needPull = 0;
    int needForcePush = 0;
    int showChoicePopup = 0;
    std::string syncLastTime;
    int needCreateNewDeviceId = 0;
    int firstLoginCloud = 0;
    int reloginAsNew = 0;
    int avatar_id = 0;
    std::string avatar_url;
    DateTime serverTime = DateTime::Now();
    std::string ref_code;
    std::string start_version;
    std::string user_type;
    int sync_other_device = 0;
    int is_banned = 0;

protected:
    void ReadFields(const Json& reply) override;
};
