#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

struct APIGiftCodeSendEmail : APIBase {
    APIGiftCodeSendEmail(const std::string& email, bool resetClaim);
};

struct APIGiftCodeSendEmailResult : APIResultBase {
    // A message to show in the place of going on, such as an address in use.
    std::string show_msg;

protected:
    void ReadFields(const Json& reply) override;
};

// A success means that the reward may be given now.
struct APIGiftCodeClaimSuccess : APIBase {
    APIGiftCodeClaimSuccess();
};
