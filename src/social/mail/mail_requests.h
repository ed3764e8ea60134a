#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"
#include "social/mail/email_data.h"

struct APIHasMail : APIBase {
    APIHasMail() : APIBase("apix/email_user_check_has_mail_new", {.user = APIUser::Login}) {}
};

struct APIGetListEmail : APIBase {
    APIGetListEmail() : APIBase("apix/email_user_get_new", {.user = APIUser::Login}) {}
};

// Reading a mail and claiming its gift name it, and whether it was sent to everyone.
struct APIEmailAct : APIBase {
    int email_id;
    int is_for_all;
    FIELDS(email_id, is_for_all);

protected:
    APIEmailAct(std::string protocol, int emailId, int isForAll)
        : APIBase(std::move(protocol), {.user = APIUser::Login}), email_id(emailId), is_for_all(isForAll) {
        FillForm(*this);
    }
};

struct APIEmailRead : APIEmailAct {
    APIEmailRead(int emailId, int isForAll) : APIEmailAct("apix/email_user_read_new", emailId, isForAll) {}
};

// `claim_id` names this send of the claim, so that a refusal can say which send of the account was granted.
struct APIUserClaimGift : APIBase {
    APIUserClaimGift(int emailId, int isForAll, std::string claimId = {})
        : APIBase("apix/email_user_claim_gift_new", {.user = APIUser::Login}),
          email_id(emailId),
          is_for_all(isForAll),
          claim_id(std::move(claimId)) {
        FillForm(*this);
    }
    int email_id;
    int is_for_all;
    std::string claim_id;
    FIELDS(email_id, is_for_all, claim_id);
};

struct APIClaimForceSet : APIBase {
    explicit APIClaimForceSet(int emailId, std::string claimId = {})
        : APIBase("apix/email_user_claim_force_set", {.user = APIUser::Login}),
          email_id(emailId),
          claim_id(std::move(claimId)) {
        FillForm(*this);
    }
    int email_id;
    std::string claim_id;
    FIELDS(email_id, claim_id);
};

struct APIClaimForceSetSuccess : APIBase {
    explicit APIClaimForceSetSuccess(int emailId)
        : APIBase("apix/email_user_claim_force_set_success", {.user = APIUser::Login}), email_id(emailId) {
        FillForm(*this);
    }
    int email_id;
    FIELDS(email_id);
};

struct APIHasMailResult : APIResultBase {
    int mailCount = 0;
    RESULT_FIELDS(Named("has_email", mailCount));
};

// Empty, never null, when the reply holds no list that reads: one mail that does not read spoils the list, as the
// whole reply would.
struct APIGetListEmailResult : APIResultBase {
    std::vector<std::shared_ptr<EmailData>> datas;
    RESULT_FIELDS(WholeData(datas));
};

struct APIUserClaimGiftResult : APIResultBase {};
