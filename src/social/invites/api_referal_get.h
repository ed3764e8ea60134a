#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// Asks whether the player has entered someone's referral code.
struct APIReferalGet : APIBase {
    APIReferalGet() : APIBase("apix/user_ref_get", {.user = APIUser::Stored}) {}
};

struct APIReferalGetResult : APIResultBase {
    // The player whose code was entered; 0 while none was.
    int user_ref_id = 0;
    RESULT_FIELDS(user_ref_id);
};
