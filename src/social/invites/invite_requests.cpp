/*
 * Ties four request paths to their reply types and unpacks those replies. Lists of ids come out of
 * dataJArray through IdsOf, where a missing list gives an empty one, so callers need no separate
 * check for it.
 */
#include "social/invites/invite_requests.h"

namespace {

const APIResultRegistration<APIInviteGetInviteMeResult> kInviteMe("apix/invite_get_invite_me");
const APIResultRegistration<APIInviteGetMyInvitedResult> kMyInvited("apix/invite_get_my_invited");
const APIResultRegistration<APIInviteClaimRewardResult> kClaimReward("apix/invite_claim_reward");
const APIResultRegistration<APIReferalClaimResult> kReferalClaim("apix/user_ref_claim");

std::vector<int> IdsOf(const std::optional<Json>& list) {
    std::vector<int> ids;
    if (list) {
        for (const Json& id : list->Items()) ids.push_back(id.AsInt());
    }
    return ids;
}

}  // namespace

void APIInviteGetInviteMeResult::ReadFields(const Json&) {
    // An empty reply leaves userInviteMe null, which callers read as no known inviter.
    if (data.empty() || data == "{}" || !dataResponse) return;
    userInviteMe = std::make_shared<MemberData>();
    FromJson(*dataResponse, *userInviteMe);
}

void APIInviteGetMyInvitedResult::ReadFields(const Json&) {
    listInvitedIds = IdsOf(dataJArray);
}

void APIInviteClaimRewardResult::ReadFields(const Json&) {
    listInvitedIds = IdsOf(dataJArray);
}

void APIReferalClaimResult::AfterFields(const Json&) {
    hasRewardList = dataJArray.has_value();
}
