/*
 * Registers APIReferalGetResult as the reply type of apix/user_ref_get.
 */
#include "social/invites/api_referal_get.h"

namespace {

const APIResultRegistration<APIReferalGetResult> kReferalGet("apix/user_ref_get");

}  // namespace
