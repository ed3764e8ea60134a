#include "social/invites/api_referal_get.h"

namespace {

const APIResultRegistration<APIReferalGetResult> kReferalGet("apix/user_ref_get");

}  // namespace

APIReferalGet::APIReferalGet() : APIBase("apix/user_ref_get") {
    AddUserInfoParams();
}

void APIReferalGetResult::ReadFields(const Json&) {
    ReadData("user_ref_id", user_ref_id);
}
