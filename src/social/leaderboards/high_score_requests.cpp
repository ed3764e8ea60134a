/*
 * Binds each result type of the level boards to a request path and fills the results from the
 * reply's "data". The team and friend boards share one row reader; the global board reads the
 * player's own row and the list from a nested object. Unreadable JSON marks a board's reply as
 * damaged, while the two score submissions swallow the error.
 */
#include "social/leaderboards/high_score_requests.h"

namespace {

// The paths here repeat those the request types pass to `APIBase`, so a change to one needs the
// same change in the other.
const APIResultRegistration<APIHighScoreAddResult> kAdd("apix/highscore_level_add");
const APIResultRegistration<APIHighScoreAddMultiResult> kAddMulti("apix/highscore_level_add_multi");
const APIResultRegistration<APIHighScoreGetTeamResult> kTeam("apix/highscore_level_get_team");
const APIResultRegistration<APIHighScoreGetFriendResult> kFriend("apix/highscore_level_get_friend");
const APIResultRegistration<APIHighScoreGetMeResult> kMe("apix/highscore_level_get_me");
const APIResultRegistration<APIHighScoreGlobalResult> kGlobal("apix/highscore_level_get_global");

// The rows of a "data" array; an object or an empty "data" leaves them missing.
void ReadRows(APIResultBase& result, std::optional<MemberList>& rows, std::string_view name) {
    if (!result.dataJArray) return;
    try {
        rows = FromJson<MemberList>(*result.dataJArray);
    } catch (const JsonError& error) {
        rows.reset();
        result.MarkDamaged(name, error);
    }
}

}  // namespace

void APIHighScoreGetTeamResult::ReadFields(const Json&) {
    ReadRows(*this, listMember, "APIHighScoreGetTeamResult");
}

void APIHighScoreGetFriendResult::ReadFields(const Json&) {
    ReadRows(*this, datas, "APIHighScoreGetFriendResult");
}

void APIHighScoreGlobalResult::ReadFields(const Json&) {
    // "me" is read first: a bad "global" still leaves `myRank` filled, but a bad "me" means
    // "global" is not read at all.
    if (!dataResponse) return;
    try {
        const Json& me = (*dataResponse)["me"];
        if (me.IsObject()) myRank = std::make_shared<MemberData>(FromJson<MemberData>(me));
        const Json& global = (*dataResponse)["global"];
        if (global.IsArray()) globalRank = FromJson<MemberList>(global);
    } catch (const JsonError& error) {
        MarkDamaged("APIHighScoreGlobalResult", error);
    }
}

// A field that cannot be read ends the reading quietly; those read before it stay.
void APIHighScoreAddResult::ReadFields(const Json&) {
    // The order decides what survives: with an unreadable "level", `rest_id` and `tier` are kept
    // and `score` stays 0, even if the reply holds one.
    try {
        ReadData("rest_id", rest_id);
        ReadData("tier", tier);
        ReadData("level", level);
        ReadData("score", score);
    } catch (const JsonError&) {
    }
}

void APIHighScoreAddMultiResult::ReadFields(const Json&) {
    try {
        ReadData("data", listUpdated);
    } catch (const JsonError&) {
    }
}
