/*
 * Registers result types for three mail requests; each path must match the one its request is
 * built with.
 */
#include "social/mail/mail_requests.h"

namespace {

const APIResultRegistration<APIHasMailResult> kHasMail("apix/email_user_check_has_mail_new");
const APIResultRegistration<APIGetListEmailResult> kListEmail("apix/email_user_get_new");
const APIResultRegistration<APIUserClaimGiftResult> kClaimGift("apix/email_user_claim_gift_new");

}  // namespace
