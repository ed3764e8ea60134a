#pragma once

#include "data/rewards/game_rewards.h"
#include "server/api/api_base.h"
#include "server/api/api_result_base.h"
#include "social/teams/member_data.h"

struct APIInviteSaveMyLink : APIBase {
    APIInviteSaveMyLink(const std::string& refCode, const std::string& shortLink);
};

struct APIInviteSetLinkMe : APIBase {
    explicit APIInviteSetLinkMe(const std::string& refCode);
};

struct APIInviteGetInviteMe : APIBase {
    explicit APIInviteGetInviteMe(const std::string& refCode);
};

struct APIInviteGetMyInvited : APIBase {
    APIInviteGetMyInvited();
};

struct APIInviteClaimReward : APIBase {
    explicit APIInviteClaimReward(const std::string& listInvited);
};

struct APIReferalClaim : APIBase {
    explicit APIReferalClaim(const std::string& typedCode);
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
    std::vector<int> listInvitedIds;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIReferalClaimResult : APIResultBase {
    std::vector<GameRewardItem> gameRewardItems;
    bool hasRewardList = false;

protected:
    void ReadFields(const Json& reply) override;
};
