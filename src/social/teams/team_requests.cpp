#include "social/teams/team_requests.h"

#include "data/save/data_utils.h"
#include "server/login/data_login_utils.h"

namespace {

const APIResultRegistration<APITeamMeResult> kTeamMe("apix/team_me");
const APIResultRegistration<APITeamGetInfoResult> kTeamGetInfo("apix/team_get_info");
const APIResultRegistration<APITeamInfoGetListResult> kTeamInfoList("apix/team_info_get_list");
const APIResultRegistration<APIUserInfoGetListResult> kUserInfoList("apix/user_info_get_list");
const APIResultRegistration<APICreateTeamResult> kCreate("apix/team_create");
const APIResultRegistration<APITeamEditResult> kEdit("apix/team_edit");
const APIResultRegistration<APITeamJoinResult> kJoin("apix/team_join");
const APIResultRegistration<APITeamLeaveResult> kLeave("apix/team_leave");
const APIResultRegistration<APITeamCancelResult> kCancel("apix/team_request_cancel");
const APIResultRegistration<APITeamSearchResult> kSearch("apix/team_search");
const APIResultRegistration<APITeamOfferJoinResult> kOffer("apix/team_offer_join");
const APIResultRegistration<APITeamOfferJoinInviteResult> kInvites("apix/team_offer_join_invite_with_msg");
const APIResultRegistration<APITeamTopGlobalResult> kTopGlobal("apix/team_top_global");
const APIResultRegistration<APITeamTopCountryResult> kTopCountry("apix/team_top_country");
const APIResultRegistration<APITeamRequestAcceptResult> kAccept("apix/team_request_accept");
const APIResultRegistration<APITeamRequestRejectResult> kReject("apix/team_request_reject");
const APIResultRegistration<APITeamGetInvitingResult> kInviting("apix/team_invite_get_inviting");

// The identity form: the stored server name, not the login name.
void AddIdentity(HttpForm& form) {
    form.Add("user_id", DataLoginUtils::SyncUserId());
    form.Add("username", DataLoginUtils::SyncUserName());
    form.Add("login_type", DataLoginUtils::SyncLoginType());
}

void AddLoginName(HttpForm& form) {
    form.Add("user_id", DataLoginUtils::SyncUserId());
    form.Add("username", DataLoginUtils::GetUserName());
    form.Add("login_type", DataLoginUtils::SyncLoginType());
}

// "team_info" and "mem" are texts that hold JSON. `emptyText` is what stands for no team.
void ReadTeamWithMembers(const std::optional<Json>& data, std::string_view emptyText, std::shared_ptr<TeamData>& team,
                         std::optional<MemberList>& members) {
    if (!data) return;
    const Json& info = (*data)["team_info"];
    if (!info.IsNull()) {
        if (!info.IsString()) throw JsonError("\"team_info\" is not a text");
        const std::string text = info.AsString();
        if (!text.empty() && text != emptyText) team = std::make_shared<TeamData>(ParseJson<TeamData>(text));
    }
    const Json& mem = (*data)["mem"];
    if (!mem.IsNull()) {
        if (!mem.IsString()) throw JsonError("\"mem\" is not a text");
        const std::string text = mem.AsString();
        if (!text.empty() && text != emptyText) members = ParseJson<MemberList>(text);
    }
}

template <class Record>
void ReadRecordMap(const APIResultBase& result, std::map<int, std::shared_ptr<Record>>& out) {
    if (result.data.empty() || result.data == "{}" || !result.dataResponse) return;
    for (const auto& [key, value] : result.dataResponse->Members()) {
        const std::string text = JsonText(value);
        if (text.empty()) continue;
        out[Json(key).AsInt()] = std::make_shared<Record>(ParseJson<Record>(text));
    }
}

}  // namespace

APITeamMe::APITeamMe() : APIBase("apix/team_me") {
    AddIdentity(data);
}

APITeamGetInfo::APITeamGetInfo(int teamId) : APIBase("apix/team_get_info") {
    AddIdentity(data);
    AddField("team_id", teamId);
}

APITeamInfoGetList::APITeamInfoGetList(std::string_view ids) : APIBase("apix/team_info_get_list") {
    AddUserInfoParams();
    AddField("team_ids", ids);
}

APIUserInfoGetList::APIUserInfoGetList(std::string_view ids) : APIBase("apix/user_info_get_list") {
    AddUserInfoParams();
    AddField("user_ids", ids);
}

APICreateTeam::APICreateTeam(std::string_view name, TEAM_TYPE type, std::string_view description, int avatarId,
                             int requireStar)
    : APIBase("apix/team_create") {
    AddIdentity(data);
    AddField("team_name", name);
    AddField("team_type", static_cast<int>(type));
    AddField("team_description", description);
    AddField("team_avatar_id", avatarId);
    AddField("require_star", requireStar);
}

APITeamEdit::APITeamEdit(std::string_view name, TEAM_TYPE type, std::string_view description, int avatarId, int teamId,
                         int requireStar)
    : APIBase("apix/team_edit") {
    AddIdentity(data);
    AddField("team_name", name);
    AddField("team_type", static_cast<int>(type));
    AddField("team_description", description);
    AddField("team_avatar_id", avatarId);
    AddField("team_id", teamId);
    AddField("require_star", requireStar);
}

APITeamJoin::APITeamJoin(int teamId) : APIBase("apix/team_join") {
    AddIdentity(data);
    AddField("team_id", teamId);
    AddField("confirmed", 1);
}

APITeamLeave::APITeamLeave(int teamId) : APIBase("apix/team_leave") {
    AddIdentity(data);
    AddField("team_id", teamId);
    AddField("confirmed", 1);
}

APITeamCancel::APITeamCancel(int teamId) : APIBase("apix/team_request_cancel") {
    AddIdentity(data);
    AddField("team_id", teamId);
    AddField("confirmed", 1);
}

APITeamSearch::APITeamSearch(std::string_view name, int page) : APIBase("apix/team_search") {
    AddIdentity(data);
    AddField("name", name);
    AddField("page", page);
}

APITeamOfferJoin::APITeamOfferJoin() : APIBase("apix/team_offer_join") {
    AddIdentity(data);
}

APITeamOfferJoinInvite::APITeamOfferJoinInvite() : APIBase("apix/team_offer_join_invite_with_msg") {
    AddIdentity(data);
}

APITeamTopGlobal::APITeamTopGlobal(std::optional<int> page) : APIBase("apix/team_top_global") {
    AddIdentity(data);
    if (page) AddField("page", *page);
}

APITeamTopCountry::APITeamTopCountry(std::optional<int> page, std::string_view country)
    : APIBase("apix/team_top_country") {
    AddIdentity(data);
    if (page) AddField("page", *page);
    AddField("country", country);
}

APITeamRequestAccept::APITeamRequestAccept(int userIdRequest, int teamId) : APIBase("apix/team_request_accept") {
    AddLoginName(data);
    AddField("user_id_request", userIdRequest);
    AddField("team_id", teamId);
}

APITeamRequestReject::APITeamRequestReject(int userIdRequest, int teamId) : APIBase("apix/team_request_reject") {
    AddLoginName(data);
    AddField("user_id_request", userIdRequest);
    AddField("team_id", teamId);
}

APITeamInviteMember::APITeamInviteMember(int teamId, int userId, std::string_view msg, int inviteUserId)
    : APIBase("apix/team_invite_member_with_msg") {
    data = {};
    AddField("team_id", teamId);
    AddField("user_id", userId);
    AddField("msg", msg);
    AddField("invite_user_id", inviteUserId);
}

APITeamGetInviting::APITeamGetInviting(int teamId, int userId) : APIBase("apix/team_invite_get_inviting") {
    data = {};
    AddField("team_id", teamId);
    AddField("user_id", userId);
}

APITeamKickMember::APITeamKickMember(int teamId, int userId, int moderatorUserId) : APIBase("apix/team_kick_member") {
    data = {};
    AddField("team_id", teamId);
    AddField("user_id", userId);
    AddField("moderator_user_id", moderatorUserId);
}

APITeamAssignModerator::APITeamAssignModerator(int teamId, int userId, int moderatorUserId)
    : APIBase("apix/team_assign_moderator") {
    data = {};
    AddField("team_id", teamId);
    AddField("user_id", userId);
    AddField("moderator_user_id", moderatorUserId);
}

APITeamUnAssignModerator::APITeamUnAssignModerator(int teamId, int userId, int moderatorUserId)
    : APIBase("apix/team_unassign_moderator") {
    data = {};
    AddField("team_id", teamId);
    AddField("user_id", userId);
    AddField("moderator_user_id", moderatorUserId);
}

APITeamRequestSpeedUp::APITeamRequestSpeedUp(int userId, int type, bool reset)
    : APIBase("apix/team_request_wait_speedup") {
    data = {};
    AddField("user_id", userId);
    AddField("type", type);
    AddField("is_reset", reset ? "1" : "0");
}

APITeamSendRequestHeart::APITeamSendRequestHeart(int userId, int teamId) : APIBase("apix/team_send_request_heart") {
    AddField("user_id", userId);
    AddField("team_id", teamId);
}

APITeamSendRequestCoin::APITeamSendRequestCoin(int userId, int teamId, int restId)
    : APIBase("apix/team_send_request_coin") {
    AddField("user_id", userId);
    AddField("team_id", teamId);
    AddField("rest_id", restId);
}

APITeamClaimSystemGift::APITeamClaimSystemGift(int teamId, int requestId) : APIBase("apix/team_claim_system_gift") {
    AddField("user_id", DataLoginUtils::SyncUserId());
    AddField("team_id", teamId);
    AddField("request_id", requestId);
}

APITeamChatMsgSystem::APITeamChatMsgSystem() : APIBase("apix/team_chat_send_message_system") {
    AddField("user_id", DataLoginUtils::SyncUserId());
}

void APITeamMeResult::ReadFields(const Json&) {
    ReadTeamWithMembers(dataResponse, "", teamDatas, memberDatas);
}

void APITeamGetInfoResult::ReadFields(const Json&) {
    ReadTeamWithMembers(dataResponse, "{}", teamDatas, memberDatas);
}

void APITeamListResult::ReadFields(const Json&) {
    if (dataJArray) teamDatas = FromJson<TeamList>(*dataJArray);
}

void APITeamInfoGetListResult::ReadFields(const Json&) {
    try {
        ReadRecordMap(*this, teamDatas);
    } catch (const JsonError& error) {
        Log::Error(Format("APITeamInfoGetListResult : {}", error.what()));
    }
}

void APIUserInfoGetListResult::ReadFields(const Json&) {
    try {
        ReadRecordMap(*this, memberData);
    } catch (const JsonError&) {
    }
}

void APITeamGetInvitingResult::ReadFields(const Json&) {
    if (dataJArray && !data.empty()) userIds = FromJson<std::vector<int>>(*dataJArray);
}
