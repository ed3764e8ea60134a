/*
 * Builds the team quest's requests and reads their replies. Each request constructor passes its
 * path to APIBase, adds the user fields and then its own parameters. The registrations pair a path
 * with the result type for its reply, and that type's ReadFields copies the useful part of the
 * reply into typed members. The ReadFields methods ignore their argument and work from the base
 * members data, dataJArray and dataResponse, so those must be filled first.
 */
#include "social/team_quest/guild_quest_requests.h"

#include "engine/core/strings.h"
#include "engine/io/crypto.h"
#include "engine/io/settings.h"
#include "server/login/data_login_utils.h"

namespace {

// The path here must stay identical to the one in the matching request's constructor, since the
// text is all that links the two. A new result type needs its own entry.
const APIResultRegistration<APITeamQuestGetCurrentResult> kCurrent("apix/team_quest_get_current");
const APIResultRegistration<APITeamQuestGetEventInfoResult> kEventInfo("apix/team_quest_get_event_info");
const APIResultRegistration<APITeamQuestGetLeaderBoardResult> kBoard("apix/team_quest_get_leaderboard");
const APIResultRegistration<APITeamQuestGetLeaderBoardMemberResult> kMembers("apix/team_quest_get_leaderboard_member");
const APIResultRegistration<APITeamQuestMeResult> kMe("apix/team_quest_me");
const APIResultRegistration<APITeamQuestGetScoreMeResult> kScoreMe("apix/team_quest_get_score_me");
const APIResultRegistration<APITeamQuestGetRewardConfigResult> kRewards("apix/team_quest_get_reward_config");
const APIResultRegistration<APITeamQuestGetRewardEventsResult> kRewardEvents("apix/team_quest_get_reward_events");
const APIResultRegistration<APITeamQuestGetLeaderBoardTopTeamResult> kTop(
    "apix/team_quest_get_leaderboard_top_team_by_page");
const APIResultRegistration<APITeamQuestGetLeaderBoardTopTeamCountryResult> kTopCountry(
    "apix/team_quest_get_leaderboard_top_team_by_country_by_page");

// Without an array in the reply the optional stays unset, while an empty array gives a set but
// empty list. Callers can thus tell "no data" from "no rows".
template <class Record>
void ReadList(const APIResultBase& result, std::optional<std::vector<std::shared_ptr<Record>>>& list) {
    if (result.dataJArray) list = FromJson<std::vector<std::shared_ptr<Record>>>(*result.dataJArray);
}

// Here data is the record's JSON as text. When it is empty the pointer stays null, so users of the
// record must test it.
template <class Record>
void ReadOne(const APIResultBase& result, std::shared_ptr<Record>& record) {
    if (!result.data.empty()) record = std::make_shared<Record>(ParseJson<Record>(result.data));
}

}  // namespace

APITeamQuestGetCurrent::APITeamQuestGetCurrent() : APIBase("apix/team_quest_get_current") {
    AddUserInfoParams();
}

APITeamQuestGetEventInfo::APITeamQuestGetEventInfo(int eventId) : APIBase("apix/team_quest_get_event_info") {
    AddUserInfoParams();
    AddField("event_id", eventId);
}

APITeamQuestGetLeaderBoard::APITeamQuestGetLeaderBoard(int eventId, int teamId)
    : APIBase("apix/team_quest_get_leaderboard") {
    AddUserInfoParams();
    AddField("event_id", eventId);
    AddField("team_id", teamId);
}

APITeamQuestGetLeaderBoardMember::APITeamQuestGetLeaderBoardMember(int eventId, int teamId)
    : APIBase("apix/team_quest_get_leaderboard_member") {
    AddUserInfoParams();
    AddField("event_id", eventId);
    AddField("team_id", teamId);
}

APITeamQuestMe::APITeamQuestMe(int eventId, int teamId) : APIBase("apix/team_quest_me") {
    AddUserInfoParams();
    AddField("event_id", eventId);
    AddField("team_id", teamId);
}

APITeamQuestGetScoreMe::APITeamQuestGetScoreMe(int eventId, int teamId) : APIBase("apix/team_quest_get_score_me") {
    AddUserInfoParams();
    AddField("event_id", eventId);
    AddField("team_id", teamId);
}

// Rewards are asked for per league, so the same quest can have a different list for each leagueId.
APITeamQuestGetRewardConfig::APITeamQuestGetRewardConfig(int eventId, int leagueId)
    : APIBase("apix/team_quest_get_reward_config") {
    AddUserInfoParams();
    AddField("event_id", eventId);
    AddField("league_id", leagueId);
}

APITeamQuestGetRewardEvents::APITeamQuestGetRewardEvents() : APIBase("apix/team_quest_get_reward_events") {
    AddUserInfoParams();
}

APITeamQuestClaimEvent::APITeamQuestClaimEvent(int eventId) : APIBase("apix/team_quest_claim_reward_event") {
    AddUserInfoParams();
    AddField("event_id", eventId);
}

APITeamQuestGetLeaderBoardTopTeam::APITeamQuestGetLeaderBoardTopTeam(int page)
    : APIBase("apix/team_quest_get_leaderboard_top_team_by_page") {
    AddUserInfoParams();
    AddField("page", page);
}

// Differs from the global board only in its path and in the country, which is taken from the
// player's login data when the request is built.
APITeamQuestGetLeaderBoardTopTeamCountry::APITeamQuestGetLeaderBoardTopTeamCountry(int page)
    : APIBase("apix/team_quest_get_leaderboard_top_team_by_country_by_page") {
    AddUserInfoParams();
    AddField("country", DataLoginUtils::PlayerCountry());
    AddField("page", page);
}

APITeamQuestAddMulti::APITeamQuestAddMulti(int eventId, std::string_view jsonScore)
    : APIBase("apix/team_quest_add_multi_v2"), event_id(eventId) {
    AddUserInfoParams();
    AddField("score", jsonScore);
    // Hashed from the same text that is sent as "score". Any change to that text, even in spacing,
    // must be made before both lines, or the two fields no longer agree.
    AddField("hash", Hash(jsonScore, Settings::Get("team_quest_salt")));
}

// Appends the salt to the JSON, reduces the result to single bytes and returns the MD5 digest as
// hex. The salt passes through the same reduction, so a non-ASCII salt also turns into question
// marks.
std::string APITeamQuestAddMulti::Hash(std::string_view jsonScore, std::string_view salt) {
    // One byte per character: anything outside ASCII counts as '?', as the server reads it.
    std::string bytes;
    const std::string text = std::string(jsonScore) + std::string(salt);
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            bytes += static_cast<char>(lead);
            ++i;
            continue;
        }
        bytes += '?';
        // The lead byte of a UTF-8 sequence gives its length, so the whole sequence becomes one
        // '?'. For "é", bytes C3 A9, the lead C3 is at least C0 but below E0, so two bytes are
        // skipped. A stray continuation byte (80 to BF) counts as length 1, which keeps the loop
        // moving. A sequence cut off at the end moves i past the size and ends the loop.
        size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        i += length;
    }
    return Strings::ToHex(Crypto::Md5(bytes));
}

void APITeamQuestGetCurrentResult::ReadFields(const Json&) {
    ReadList(*this, configs);
}

void APITeamQuestGetEventInfoResult::ReadFields(const Json&) {
    ReadOne(*this, configs);
}

void APITeamQuestGetLeaderBoardResult::ReadFields(const Json&) {
    ReadList(*this, datas);
}

void APITeamQuestGetLeaderBoardMemberResult::ReadFields(const Json&) {
    ReadList(*this, datas);
}

void APITeamQuestMeResult::ReadFields(const Json&) {
    ReadOne(*this, datas);
}

// A reply without "score" leaves the default 0, so it looks the same as a real score of zero.
void APITeamQuestGetScoreMeResult::ReadFields(const Json&) {
    if (dataResponse && dataResponse->Has("score")) score = (*dataResponse)["score"].AsInt();
}

void APITeamQuestGetRewardConfigResult::ReadFields(const Json&) {
    ReadList(*this, datas);
}

void APITeamQuestGetRewardEventsResult::ReadFields(const Json&) {
    if (dataJArray) listEventIds = FromJson<std::vector<int>>(*dataJArray);
}

// The reply is one object with two independent parts. Either may be missing, which leaves
// eventConfig null or leaderBoards unset, so callers check each one separately.
void APITeamQuestGetLeaderBoardTopTeamResult::ReadFields(const Json&) {
    if (!dataResponse) return;
    if (dataResponse->Has("event")) {
        eventConfig =
            std::make_shared<GuildQuestServerConfig>(FromJson<GuildQuestServerConfig>((*dataResponse)["event"]));
    }
    if (dataResponse->Has("leaderboard")) leaderBoards = FromJson<GuildQuestRows>((*dataResponse)["leaderboard"]);
}
