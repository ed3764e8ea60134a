/*
 * Packs the player's new name and avatar into one JSON text and sends it as a form field.
 */
#include "social/profile/api_user_change_profile.h"

namespace {

const APIResultRegistration<APIUserChangeProfileResult> kChangeProfile("apix/user_change_profile");

}  // namespace

APIUserChangeProfile::APIUserChangeProfile(const std::string& fullname, int avatarId, const std::string& avatarUrl)
    : APIBase("apix/user_change_profile", {.user = APIUser::Login}) {
    // An empty picture address goes out as an empty Json value, not as "".
    const Json profile{{"fullname", Strings::Trim(fullname)},
                       {"avatar_id", avatarId},
                       {"avatar_url", avatarUrl.empty() ? Json() : Json(avatarUrl)}};
    new_profile = profile.Write(true);
    FillForm(*this);
}
