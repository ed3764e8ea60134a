#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

struct APIGiftCodeSendEmail : APIBase {
    APIGiftCodeSendEmail(const std::string& email_, bool resetClaim)
        : APIBase("apix/email_gift_code_send_email_v2", {.user = APIUser::Login}),
          email(email_),
          reset_claim(resetClaim) {
        FillForm(*this);
    }
    std::string email;
    bool reset_claim;
    FIELDS(email, reset_claim);
};

struct APIGiftCodeSendEmailResult : APIResultBase {
    // A message to show in the place of going on, such as an address in use.
    std::string show_msg;
    RESULT_FIELDS(show_msg);
};

// A success means that the reward may be given now.
struct APIGiftCodeClaimSuccess : APIBase {
    APIGiftCodeClaimSuccess() : APIBase("apix/email_gift_code_claim_success_v2", {.user = APIUser::Login}) {}
};
