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
    APITeamMe() : APIBase("apix/team_me", {.user = APIUser::Stored}) {}
};

struct APITeamGetInfo : APIBase {
    explicit APITeamGetInfo(int teamId) : APIBase("apix/team_get_info", {.user = APIUser::Stored}), team_id(teamId) {
        FillForm(*this);
    }
    int team_id;
    FIELDS(team_id);
};

// `ids` is a JSON array of ids, such as [12,40].
struct APITeamInfoGetList : APIBase {
    explicit APITeamInfoGetList(std::string_view ids = "[]")
        : APIBase("apix/team_info_get_list", {.user = APIUser::Login}), team_ids(ids) {
        FillForm(*this);
    }
    std::string team_ids;
    FIELDS(team_ids);
};

struct APIUserInfoGetList : APIBase {
    explicit APIUserInfoGetList(std::string_view ids = "[]")
        : APIBase("apix/user_info_get_list", {.user = APIUser::Login}), user_ids(ids) {
        FillForm(*this);
    }
    std::string user_ids;
    FIELDS(user_ids);
};

struct APICreateTeam : APIBase {
    APICreateTeam(std::string_view name, TEAM_TYPE type, std::string_view description, int avatarId, int requireStar)
        : APIBase("apix/team_create", {.user = APIUser::Stored}),
          team_name(name),
          team_type(type),
          team_description(description),
          team_avatar_id(avatarId),
          require_star(requireStar) {
        FillForm(*this);
    }
    std::string team_name;
    TEAM_TYPE team_type;
    std::string team_description;
    int team_avatar_id;
    int require_star;
    FIELDS(team_name, team_type, team_description, team_avatar_id, require_star);
};

struct APITeamEdit : APIBase {
    APITeamEdit(std::string_view name, TEAM_TYPE type, std::string_view description, int avatarId, int teamId,
                int requireStar)
        : APIBase("apix/team_edit", {.user = APIUser::Stored}),
          team_name(name),
          team_type(type),
          team_description(description),
          team_avatar_id(avatarId),
          team_id(teamId),
          require_star(requireStar) {
        FillForm(*this);
    }
    std::string team_name;
    TEAM_TYPE team_type;
    std::string team_description;
    int team_avatar_id;
    int team_id;
    int require_star;
    FIELDS(team_name, team_type, team_description, team_avatar_id, team_id, require_star);
};

// Joining, leaving and withdrawing a request to join name the team, confirmed.
struct APITeamConfirmed : APIBase {
    int team_id;
    int confirmed = 1;
    FIELDS(team_id, confirmed);

protected:
    APITeamConfirmed(std::string protocol, int teamId)
        : APIBase(std::move(protocol), {.user = APIUser::Stored}), team_id(teamId) {
        FillForm(*this);
    }
};

struct APITeamJoin : APITeamConfirmed {
    explicit APITeamJoin(int teamId) : APITeamConfirmed("apix/team_join", teamId) {}
};

struct APITeamLeave : APITeamConfirmed {
    explicit APITeamLeave(int teamId) : APITeamConfirmed("apix/team_leave", teamId) {}
};

// Withdraws a request to join.
struct APITeamCancel : APITeamConfirmed {
    explicit APITeamCancel(int teamId) : APITeamConfirmed("apix/team_request_cancel", teamId) {}
};

// `page` counts from 0.
struct APITeamSearch : APIBase {
    APITeamSearch(std::string_view name_, int page_)
        : APIBase("apix/team_search", {.user = APIUser::Stored}), name(name_), page(page_) {
        FillForm(*this);
    }
    std::string name;
    int page;
    FIELDS(name, page);
};

// The teams suggested to a player without one.
struct APITeamOfferJoin : APIBase {
    APITeamOfferJoin() : APIBase("apix/team_offer_join", {.user = APIUser::Stored}) {}
};

// The teams that invited the player, each with its message.
struct APITeamOfferJoinInvite : APIBase {
    APITeamOfferJoinInvite() : APIBase("apix/team_offer_join_invite_with_msg", {.user = APIUser::Stored}) {}
};

// Without a page the server sends the first.
struct APITeamTopGlobal : APIBase {
    explicit APITeamTopGlobal(std::optional<int> page_ = std::nullopt)
        : APIBase("apix/team_top_global", {.user = APIUser::Stored}), page(page_) {
        FillForm(*this);
    }
    std::optional<int> page;
    FIELDS(page);
};

struct APITeamTopCountry : APIBase {
    APITeamTopCountry(std::optional<int> page_, std::string_view country_)
        : APIBase("apix/team_top_country", {.user = APIUser::Stored}), page(page_), country(country_) {
        FillForm(*this);
    }
    std::optional<int> page;
    std::string country;
    FIELDS(page, country);
};

// An answer to a player's request to join.
struct APITeamRequestAnswer : APIBase {
    int user_id_request;
    int team_id;
    FIELDS(user_id_request, team_id);

protected:
    APITeamRequestAnswer(std::string protocol, int userIdRequest, int teamId)
        : APIBase(std::move(protocol), {.user = APIUser::Login}), user_id_request(userIdRequest), team_id(teamId) {
        FillForm(*this);
    }
};

struct APITeamRequestAccept : APITeamRequestAnswer {
    APITeamRequestAccept(int userIdRequest, int teamId)
        : APITeamRequestAnswer("apix/team_request_accept", userIdRequest, teamId) {}
};

struct APITeamRequestReject : APITeamRequestAnswer {
    APITeamRequestReject(int userIdRequest, int teamId)
        : APITeamRequestAnswer("apix/team_request_reject", userIdRequest, teamId) {}
};

struct APITeamInviteMember : APIBase {
    APITeamInviteMember(int teamId, int userId, std::string_view msg_, int inviteUserId)
        : APIBase("apix/team_invite_member_with_msg", {.device = false}),
          team_id(teamId),
          user_id(userId),
          msg(msg_),
          invite_user_id(inviteUserId) {
        FillForm(*this);
    }
    int team_id;
    int user_id;
    std::string msg;
    int invite_user_id;
    FIELDS(team_id, user_id, msg, invite_user_id);
};

// The players whom the team has invited already.
struct APITeamGetInviting : APIBase {
    APITeamGetInviting(int teamId, int userId)
        : APIBase("apix/team_invite_get_inviting", {.device = false}), team_id(teamId), user_id(userId) {
        FillForm(*this);
    }
    int team_id;
    int user_id;
    FIELDS(team_id, user_id);
};

// A moderator's act on a member: `moderatorUserId` is the member acted upon; `userId` the one acting.
struct APITeamModeration : APIBase {
    int team_id;
    int user_id;
    int moderator_user_id;
    FIELDS(team_id, user_id, moderator_user_id);

protected:
    APITeamModeration(std::string protocol, int teamId, int userId, int moderatorUserId)
        : APIBase(std::move(protocol), {.device = false}),
          team_id(teamId),
          user_id(userId),
          moderator_user_id(moderatorUserId) {
        FillForm(*this);
    }
};

struct APITeamKickMember : APITeamModeration {
    APITeamKickMember(int teamId, int userId, int moderatorUserId)
        : APITeamModeration("apix/team_kick_member", teamId, userId, moderatorUserId) {}
};

struct APITeamAssignModerator : APITeamModeration {
    APITeamAssignModerator(int teamId, int userId, int moderatorUserId)
        : APITeamModeration("apix/team_assign_moderator", teamId, userId, moderatorUserId) {}
};

struct APITeamUnAssignModerator : APITeamModeration {
    APITeamUnAssignModerator(int teamId, int userId, int moderatorUserId)
        : APITeamModeration("apix/team_unassign_moderator", teamId, userId, moderatorUserId) {}
};

// `type` is the kind of request whose wait is cut: 0 lives, 11 coins. A reset ends the wait; otherwise it shortens.
struct APITeamRequestSpeedUp : APIBase {
    APITeamRequestSpeedUp(int userId, int type_, bool reset)
        : APIBase("apix/team_request_wait_speedup", {.device = false}), user_id(userId), type(type_), is_reset(reset) {
        FillForm(*this);
    }
    int user_id;
    int type;
    bool is_reset;
    FIELDS(user_id, type, is_reset);
};

struct APITeamSendRequestHeart : APIBase {
    APITeamSendRequestHeart(int userId, int teamId)
        : APIBase("apix/team_send_request_heart"), user_id(userId), team_id(teamId) {
        FillForm(*this);
    }
    int user_id;
    int team_id;
    FIELDS(user_id, team_id);
};

struct APITeamSendRequestCoin : APIBase {
    APITeamSendRequestCoin(int userId, int teamId, int restId)
        : APIBase("apix/team_send_request_coin"), user_id(userId), team_id(teamId), rest_id(restId) {
        FillForm(*this);
    }
    int user_id;
    int team_id;
    int rest_id;
    FIELDS(user_id, team_id, rest_id);
};

// The gift of a team mate's notice, such as a new restaurant; `requestId` is the line's.
struct APITeamClaimSystemGift : APIBase {
    APITeamClaimSystemGift(int teamId, int requestId)
        : APIBase("apix/team_claim_system_gift", {.user = APIUser::Id}), team_id(teamId), request_id(requestId) {
        FillForm(*this);
    }
    int team_id;
    int request_id;
    FIELDS(team_id, request_id);
};

struct APITeamChatMsgSystem : APIBase {
    APITeamChatMsgSystem() : APIBase("apix/team_chat_send_message_system", {.user = APIUser::Id}) {}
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
    RESULT_FIELDS(WholeData(teamDatas));
};

struct APITeamSearchResult : APITeamListResult {};
// The suggested teams; a yes without a list leaves the tab to ask again.
struct APITeamOfferJoinResult : APIResultBase {
    std::optional<TeamList> teamDatas;
    RESULT_FIELDS(WholeData(teamDatas));
};
struct APITeamOfferJoinInviteResult : APITeamListResult {};
// A ranking's page; a yes without a list differs from an empty page.
struct APITeamTopGlobalResult : APIResultBase {
    std::optional<TeamList> teamDatas;
    RESULT_FIELDS(WholeData(teamDatas));
};
struct APITeamTopCountryResult : APITeamTopGlobalResult {};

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
    RESULT_FIELDS(WholeData(userIds));
};

struct APICreateTeamResult : APIResultBase {};
struct APITeamEditResult : APIResultBase {};
struct APITeamJoinResult : APIResultBase {};
struct APITeamLeaveResult : APIResultBase {};
struct APITeamCancelResult : APIResultBase {};
struct APITeamRequestAcceptResult : APIResultBase {};
struct APITeamRequestRejectResult : APIResultBase {};
