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
    // Another device of the account deleted it.
    int accountDeleted = 0;
    RESULT_FIELDS(Named("user_id", userId), Named("fullname", fullName), Named("all_data", AsText(allDatas)),
                  Named("need_pull", needPull), Named("need_force_push", needForcePush),
                  Named("show_choice_popup", showChoicePopup), Named("sync_last_time", syncLastTime),
                  Named("need_create_new_device", needCreateNewDeviceId),
                  Named("is_first_login_cloud", firstLoginCloud), Named("relogin_cloud_as_new", reloginAsNew),
                  avatar_id, avatar_url, Named("server_time", ServerTime(serverTime)), ref_code, start_version,
                  user_type, sync_other_device, Named("account_deleted", accountDeleted));

protected:
    // The tokens come first, from the envelope.
    void ReadFields(const Json& reply) override;
    // A blank "is_banned" is no answer, where a plain field would take it for a damaged one.
    void AfterFields(const Json& reply) override;
};
