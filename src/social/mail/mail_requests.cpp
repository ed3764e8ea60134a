#include "social/mail/mail_requests.h"

namespace {

const APIResultRegistration<APIHasMailResult> kHasMail("apix/email_user_check_has_mail_new");
const APIResultRegistration<APIGetListEmailResult> kListEmail("apix/email_user_get_new");
const APIResultRegistration<APIUserClaimGiftResult> kClaimGift("apix/email_user_claim_gift_new");
const APIResultRegistration<APIEmailReadResult> kEmailRead("apix/email_user_read_new");

}  // namespace

APIHasMail::APIHasMail() : APIBase("apix/email_user_check_has_mail_new") {
    AddUserInfoParams();
}

APIGetListEmail::APIGetListEmail() : APIBase("apix/email_user_get_new") {
    AddUserInfoParams();
}

APIEmailRead::APIEmailRead(int emailId, int isForAll) : APIBase("apix/email_user_read_new") {
    AddUserInfoParams();
    AddField("email_id", emailId);
    AddField("is_for_all", isForAll);
}

APIUserClaimGift::APIUserClaimGift(int emailId, int isForAll) : APIBase("apix/email_user_claim_gift_new") {
    AddUserInfoParams();
    AddField("email_id", emailId);
    AddField("is_for_all", isForAll);
}

APIClaimForceSet::APIClaimForceSet(int emailId) : APIBase("apix/email_user_claim_force_set") {
    AddUserInfoParams();
    AddField("email_id", emailId);
}

APIClaimForceSetSuccess::APIClaimForceSetSuccess(int emailId) : APIBase("apix/email_user_claim_force_set_success") {
    AddUserInfoParams();
    AddField("email_id", emailId);
}

void APIHasMailResult::ReadFields(const Json&) {
    ReadData("has_email", mailCount);
}

void APIGetListEmailResult::ReadFields(const Json&) {
    if (!dataJArray) return;
    // One mail that does not read spoils the list, as the whole reply would.
    std::vector<std::shared_ptr<EmailData>> mails;
    for (const Json& item : dataJArray->Items()) {
        auto mail = std::make_shared<EmailData>();
        FromJson(item, *mail);
        mails.push_back(std::move(mail));
    }
    datas = std::move(mails);
}
