#include "social/mail/gift_code_requests.h"

namespace {

const APIResultRegistration<APIGiftCodeSendEmailResult> kSendEmail("apix/email_gift_code_send_email_v2");

}  // namespace

APIGiftCodeSendEmail::APIGiftCodeSendEmail(const std::string& email, bool resetClaim)
    : APIBase("apix/email_gift_code_send_email_v2") {
    AddUserInfoParams();
    AddField("email", email);
    AddField("reset_claim", resetClaim ? 1 : 0);
}

void APIGiftCodeSendEmailResult::ReadFields(const Json&) {
    ReadData("show_msg", show_msg);
}

APIGiftCodeClaimSuccess::APIGiftCodeClaimSuccess() : APIBase("apix/email_gift_code_claim_success_v2") {
    AddUserInfoParams();
}
