/*
 * Describes the requests and replies of invitations and referral codes. A request copies its
 * arguments into its fields and then fills the form from them; a reply is unpacked into fields
 * that senders reach by a dynamic cast from APIResultBase. Saving the link and setting the inviter
 * have no reply type here, and InviteManager sends both without a callback. The invite requests go
 * out as APIUser::Login, the referral claim as APIUser::Stored.
 */
#pragma once

#include "data/rewards/game_rewards.h"
#include "server/api/api_base.h"
#include "server/api/api_result_base.h"
#include "social/teams/member_data.h"

struct APIInviteSaveMyLink : APIBase {
    APIInviteSaveMyLink(const std::string& refCode, const std::string& shortLink)
        : APIBase("apix/invite_save_my_link", {.user = APIUser::Login}), ref_code(refCode), short_link(shortLink) {
        // Called in the body, because the fields get their values only after the base class is
        // built.
        FillForm(*this);
    }
    std::string ref_code;
    std::string short_link;
    FIELDS(ref_code, short_link);
};

struct APIInviteSetLinkMe : APIBase {
    explicit APIInviteSetLinkMe(const std::string& refCode)
        : APIBase("apix/invite_set_invite_me", {.user = APIUser::Login}), ref_code(refCode) {
        FillForm(*this);
    }
    std::string ref_code;
    FIELDS(ref_code);
};

struct APIInviteGetInviteMe : APIBase {
    explicit APIInviteGetInviteMe(const std::string& refCode)
        : APIBase("apix/invite_get_invite_me", {.user = APIUser::Login}), ref_code(refCode) {
        FillForm(*this);
    }
    std::string ref_code;
    FIELDS(ref_code);
};

struct APIInviteGetMyInvited : APIBase {
    APIInviteGetMyInvited() : APIBase("apix/invite_get_my_invited", {.user = APIUser::Login}) {}
};

struct APIInviteClaimReward : APIBase {
    explicit APIInviteClaimReward(const std::string& listInvited)
        : APIBase("apix/invite_claim_reward", {.user = APIUser::Login}), list_invited(listInvited) {
        FillForm(*this);
    }
    // The ids as JSON text, such as [4,7]; the same text is kept as the claim's note for sending
    // again.
    std::string list_invited;
    FIELDS(list_invited);
};

struct APIReferalClaim : APIBase {
    explicit APIReferalClaim(const std::string& typedCode)
        : APIBase("apix/user_ref_claim", {.user = APIUser::Stored}), user_ref_id(typedCode) {
        FillForm(*this);
    }
    std::string user_ref_id;
    FIELDS(user_ref_id);
};

struct APIInviteGetInviteMeResult : APIResultBase {
    std::shared_ptr<MemberData> userInviteMe;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIInviteGetMyInvitedResult : APIResultBase {
    std::vector<int> listInvitedIds;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIInviteClaimRewardResult : APIResultBase {
    // The friends the server granted; PayInviteClaim pays for these, not for the ids that were
    // sent.
    std::vector<int> listInvitedIds;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIReferalClaimResult : APIResultBase {
    std::vector<GameRewardItem> gameRewardItems;
    // Tells an empty reward list from none at all, since gameRewardItems is empty in both cases.
    bool hasRewardList = false;
    RESULT_FIELDS(WholeData(gameRewardItems));

protected:
    // The reply holds a list of rewards, which may be empty.
    void AfterFields(const Json& reply) override;
};
