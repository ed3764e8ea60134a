#include "social/profile/api_user_change_profile.h"

#include "server/login/data_login_utils.h"

namespace {

const APIResultRegistration<APIUserChangeProfileResult> kChangeProfile("apix/user_change_profile");

}  // namespace

APIUserChangeProfile::APIUserChangeProfile(const std::string& fullname, int avatarId, const std::string& avatarUrl)
    : APIBase("apix/user_change_profile") {
    AddField("user_id", DataLoginUtils::SyncUserId());
    AddField("username", DataLoginUtils::GetUserName());
    AddField("login_type", DataLoginUtils::SyncLoginType());
    const Json profile{{"fullname", Strings::Trim(fullname)},
                       {"avatar_id", avatarId},
                       {"avatar_url", avatarUrl.empty() ? Json() : Json(avatarUrl)}};
    AddField("new_profile", profile.Write(true));
}
