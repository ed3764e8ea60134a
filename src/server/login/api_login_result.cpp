#include "server/login/api_login_result.h"

#include "foundation/time/date_time_utils.h"

namespace {

const APIResultRegistration<APILoginResult> kDeviceResult("apix/user_login_by_device_id");
const APIResultRegistration<APILoginResult> kSocialResult("apix/user_login_by_cloud_username");

}  // namespace

void APILoginResult::ReadFields(const Json& reply) {
    ReadTokens(reply, "response", LogLevel::Error);
    if (!dataResponse) return;
    const Json& fields = *dataResponse;

    ReadData("user_id", userId);
    ReadData("fullname", fullName);
    allDatas = JsonText(fields["all_data"]);
    ReadData("need_pull", needPull);
    ReadData("need_force_push", needForcePush);
    ReadData("show_choice_popup", showChoicePopup);
    ReadData("sync_last_time", syncLastTime);
    ReadData("need_create_new_device", needCreateNewDeviceId);
    ReadData("is_first_login_cloud", firstLoginCloud);
    ReadData("relogin_cloud_as_new", reloginAsNew);
    ReadData("avatar_id", avatar_id);
    ReadData("avatar_url", avatar_url);
    DateTimeUtils::TryParseExact(JsonText(fields["server_time"]), serverTime);
    ReadData("ref_code", ref_code);
    ReadData("start_version", start_version);
    ReadData("user_type", user_type);
    ReadData("sync_other_device", sync_other_device);
    if (!JsonText(fields["is_banned"]).empty()) ReadData("is_banned", is_banned);
}
