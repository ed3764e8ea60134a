#pragma once

#include "server/api/api_base.h"
#include "server/api/api_result_base.h"
#include "social/teams/member_data.h"
#include "social/teams/team_data.h"

// The team requests over HTTP. The chat and the help requests go over the socket instead. A request whose form names
// an acting player still sends it, but the server acts for the bearer of the token and refuses a name that differs.

using MemberList = std::vector<std::shared_ptr<MemberData>>;
using TeamList = std::vector<std::shared_ptr<TeamData>>;

// The player's team, or the one they asked to join, with its members.
struct APITeamMe : APIBase {
    APITeamMe();
};

struct APITeamGetInfo : APIBase {
    explicit APITeamGetInfo(int teamId);
};

// `ids` is a JSON array of ids, such as [12,40].
struct APITeamInfoGetList : APIBase {
    explicit APITeamInfoGetList(std::string_view ids = "[]");
};

struct APIUserInfoGetList : APIBase {
    explicit APIUserInfoGetList(std::string_view ids = "[]");
};

struct APICreateTeam : APIBase {
    APICreateTeam(std::string_view name, TEAM_TYPE type, std::string_view description, int avatarId, int requireStar);
};

struct APITeamEdit : APIBase {
    APITeamEdit(std::string_view name, TEAM_TYPE type, std::string_view description, int avatarId, int teamId,
                int requireStar);
};

struct APITeamJoin : APIBase {
    explicit APITeamJoin(int teamId);
};

struct APITeamLeave : APIBase {
    explicit APITeamLeave(int teamId);
};

// Withdraws a request to join.
struct APITeamCancel : APIBase {
    explicit APITeamCancel(int teamId);
};

// `page` counts from 0.
struct APITeamSearch : APIBase {
    APITeamSearch(std::string_view name, int page);
};

// The teams suggested to a player without one.
struct APITeamOfferJoin : APIBase {
    APITeamOfferJoin();
};

// The teams that invited the player, each with its message.
struct APITeamOfferJoinInvite : APIBase {
    APITeamOfferJoinInvite();
};

// Without a page the server sends the first.
struct APITeamTopGlobal : APIBase {
    explicit APITeamTopGlobal(std::optional<int> page = std::nullopt);
};

struct APITeamTopCountry : APIBase {
    APITeamTopCountry(std::optional<int> page, std::string_view country);
};

struct APITeamRequestAccept : APIBase {
    APITeamRequestAccept(int userIdRequest, int teamId);
};

struct APITeamRequestReject : APIBase {
    APITeamRequestReject(int userIdRequest, int teamId);
};

struct APITeamInviteMember : APIBase {
    APITeamInviteMember(int teamId, int userId, std::string_view msg, int inviteUserId);
};

// The players whom the team has invited already.
struct APITeamGetInviting : APIBase {
    APITeamGetInviting(int teamId, int userId);
};

// `moderatorUserId` is the member acted upon; `userId` the one acting.
struct APITeamKickMember : APIBase {
    APITeamKickMember(int teamId, int userId, int moderatorUserId);
};

struct APITeamAssignModerator : APIBase {
    APITeamAssignModerator(int teamId, int userId, int moderatorUserId);
};

struct APITeamUnAssignModerator : APIBase {
    APITeamUnAssignModerator(int teamId, int userId, int moderatorUserId);
};

// `type` is the kind of request whose wait is cut: 0 lives, 11 coins. A reset ends the wait; otherwise it shortens.
struct APITeamRequestSpeedUp : APIBase {
    APITeamRequestSpeedUp(int userId, int type, bool reset);
};

struct APITeamSendRequestHeart : APIBase {
    APITeamSendRequestHeart(int userId, int teamId);
};

struct APITeamSendRequestCoin : APIBase {
    APITeamSendRequestCoin(int userId, int teamId, int restId);
};

// The gift of a team mate's notice, such as a new restaurant; `requestId` is the line's.
struct APITeamClaimSystemGift : APIBase {
    APITeamClaimSystemGift(int teamId, int requestId);
};

struct APITeamChatMsgSystem : APIBase {
    APITeamChatMsgSystem();
};

// A team and its members. Null fields mean the reply named none.
struct APITeamMeResult : APIResultBase {
    std::optional<MemberList> memberDatas;
    std::shared_ptr<TeamData> teamDatas;

protected:
    void ReadFields(const Json& reply) override;
};

struct APITeamGetInfoResult : APIResultBase {
    std::optional<MemberList> memberDatas;
    std::shared_ptr<TeamData> teamDatas;

protected:
    void ReadFields(const Json& reply) override;
};

// A page of teams; empty, never null, when "data" is no array.
struct APITeamListResult : APIResultBase {
    TeamList teamDatas;

protected:
    void ReadFields(const Json& reply) override;
};

struct APITeamSearchResult : APITeamListResult {};
struct APITeamOfferJoinResult : APITeamListResult {};
struct APITeamOfferJoinInviteResult : APITeamListResult {};
struct APITeamTopGlobalResult : APITeamListResult {};
struct APITeamTopCountryResult : APITeamListResult {};

// Teams by id, each sent as the text of its record.
struct APITeamInfoGetListResult : APIResultBase {
    std::map<int, std::shared_ptr<TeamData>> teamDatas;
    bool IsNullData() const { return false; }

protected:
    void ReadFields(const Json& reply) override;
};

struct APIUserInfoGetListResult : APIResultBase {
    std::map<int, std::shared_ptr<MemberData>> memberData;
    bool IsNullData() const { return false; }

protected:
    void ReadFields(const Json& reply) override;
};

struct APITeamGetInvitingResult : APIResultBase {
    std::vector<int> userIds;

protected:
    void ReadFields(const Json& reply) override;
};

struct APICreateTeamResult : APIResultBase {};
struct APITeamEditResult : APIResultBase {};
struct APITeamJoinResult : APIResultBase {};
struct APITeamLeaveResult : APIResultBase {};
struct APITeamCancelResult : APIResultBase {};
struct APITeamRequestAcceptResult : APIResultBase {};
struct APITeamRequestRejectResult : APIResultBase {};
