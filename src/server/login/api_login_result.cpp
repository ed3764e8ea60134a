/*
 * Registers one result type for both login calls and fills it from the reply, tokens before the
 * other fields.
 */
#include "server/login/api_login_result.h"

namespace {

const APIResultRegistration<APILoginResult> kDeviceResult("apix/user_login_by_device_id");
const APIResultRegistration<APILoginResult> kSocialResult("apix/user_login_by_cloud_username");

}  // namespace

void APILoginResult::ReadFields(const Json& reply) {
    ReadTokens(reply, "can not find accessToken in response !!!!", "can not find refreshToken in response !!!!",
               LogLevel::Error);
    APIResultBase::ReadFields(reply);
}

void APILoginResult::AfterFields(const Json&) {
    // Not in the field list, so it is read here; a blank value leaves it 0.
    if (dataResponse && !JsonText(std::as_const(*dataResponse)["is_banned"]).empty()) ReadData("is_banned", is_banned);
}
