/*
 * Registers the send result under the path that APIGiftCodeSendEmail uses.
 */
#include "social/mail/gift_code_requests.h"

namespace {

const APIResultRegistration<APIGiftCodeSendEmailResult> kSendEmail("apix/email_gift_code_send_email_v2");

}  // namespace
