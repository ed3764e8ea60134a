/*
 * Ties request paths to the result types their replies are read into, and reads the replies that
 * carry JSON inside text. A team with its members comes as two such texts, a list by id as an
 * object keyed by id. The single-team results let a JsonError pass to their caller, while the two
 * list results catch it and mark themselves damaged.
 */
#include "social/teams/team_requests.h"

#include "data/save/data_utils.h"

namespace {

// These constants register themselves when they are constructed, before any use by name. The paths
// repeat those that the request structs pass to APIBase, so a changed path must change in both
// places.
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

// "team_info" and "mem" are texts that hold JSON. `emptyText` is what stands for no team.
void ReadTeamWithMembers(const std::optional<Json>& data, std::string_view emptyText, std::shared_ptr<TeamData>& team,
                         std::optional<MemberList>& members) {
    // Without data both outputs stay as they were: a null team and no member list.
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
        // A text of "[]" gives a list that is present but empty, which differs from the absent
        // list left by a null or empty text.
        if (!text.empty() && text != emptyText) members = ParseJson<MemberList>(text);
    }
}

template <class Record>
void ReadRecordMap(const APIResultBase& result, std::map<int, std::shared_ptr<Record>>& out) {
    // An empty reply is a valid answer and leaves the map empty.
    if (result.data.empty() || result.data == "{}" || !result.dataResponse) return;
    for (const auto& [key, value] : result.dataResponse->Members()) {
        const std::string text = JsonText(value);
        // A text that reads as nothing is no record.
        if (text.empty() || Json::Parse(text).IsNull()) continue;
        // JSON keys are texts, so "12" becomes the id 12. Records go straight into the map: those
        // read before a damaged one are already there when the error is thrown.
        out[Json(key).AsInt()] = std::make_shared<Record>(ParseJson<Record>(text));
    }
}

}  // namespace

void APITeamMeResult::ReadFields(const Json&) {
    // Only an empty text means no team here; "{}" would be parsed as a record, unlike in
    // team_get_info below.
    ReadTeamWithMembers(dataResponse, "", teamDatas, memberDatas);
}

void APITeamGetInfoResult::ReadFields(const Json&) {
    ReadTeamWithMembers(dataResponse, "{}", teamDatas, memberDatas);
}

void APITeamInfoGetListResult::ReadFields(const Json&) {
    try {
        // The error is caught here so that one bad record marks the result rather than ending the
        // reading of the reply with an exception.
        ReadRecordMap(*this, teamDatas);
    } catch (const JsonError& error) {
        MarkDamaged("APITeamInfoGetListResult", error);
    }
}

void APIUserInfoGetListResult::ReadFields(const Json&) {
    try {
        ReadRecordMap(*this, memberData);
    } catch (const JsonError& error) {
        MarkDamaged("APIUserInfoGetListResult", error);
    }
}
