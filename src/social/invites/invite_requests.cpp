#include "social/invites/invite_requests.h"

#include "server/login/data_login_utils.h"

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

APIInviteSaveMyLink::APIInviteSaveMyLink(const std::string& refCode, const std::string& shortLink)
    : APIBase("apix/invite_save_my_link") {
    AddUserInfoParams();
    AddField("ref_code", refCode);
    AddField("short_link", shortLink);
}

APIInviteSetLinkMe::APIInviteSetLinkMe(const std::string& refCode) : APIBase("apix/invite_set_invite_me") {
    AddUserInfoParams();
    AddField("ref_code", refCode);
}

APIInviteGetInviteMe::APIInviteGetInviteMe(const std::string& refCode) : APIBase("apix/invite_get_invite_me") {
    AddUserInfoParams();
    AddField("ref_code", refCode);
}

APIInviteGetMyInvited::APIInviteGetMyInvited() : APIBase("apix/invite_get_my_invited") {
    AddUserInfoParams();
}

APIInviteClaimReward::APIInviteClaimReward(const std::string& listInvited) : APIBase("apix/invite_claim_reward") {
    AddUserInfoParams();
    AddField("list_invited", listInvited);
}

APIReferalClaim::APIReferalClaim(const std::string& typedCode) : APIBase("apix/user_ref_claim") {
    AddUserInfoParams();
    AddField("user_ref_id", typedCode);
}

void APIInviteGetInviteMeResult::ReadFields(const Json&) {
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

void APIReferalClaimResult::ReadFields(const Json&) {
    if (!dataJArray) return;
    gameRewardItems = ParseJson<std::vector<GameRewardItem>>(dataJArray->Write());
    hasRewardList = true;
}
