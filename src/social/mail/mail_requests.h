#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"
#include "social/mail/email_data.h"

struct APIHasMail : APIBase {
    APIHasMail();
};

struct APIGetListEmail : APIBase {
    APIGetListEmail();
};

struct APIEmailRead : APIBase {
    APIEmailRead(int emailId, int isForAll);
};

struct APIUserClaimGift : APIBase {
    APIUserClaimGift(int emailId, int isForAll);
};

struct APIClaimForceSet : APIBase {
    explicit APIClaimForceSet(int emailId);
};

struct APIClaimForceSetSuccess : APIBase {
    explicit APIClaimForceSetSuccess(int emailId);
};

struct APIHasMailResult : APIResultBase {
    int mailCount = 0;

protected:
    void ReadFields(const Json& reply) override;
};

// Empty, never null, when the reply holds no list that reads.
struct APIGetListEmailResult : APIResultBase {
    std::vector<std::shared_ptr<EmailData>> datas;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIUserClaimGiftResult : APIResultBase {};
struct APIEmailReadResult : APIResultBase {};
