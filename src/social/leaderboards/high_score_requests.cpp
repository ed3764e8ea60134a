#include "social/leaderboards/high_score_requests.h"

#include "server/login/data_login_utils.h"

namespace {

const APIResultRegistration<APIHighScoreAddResult> kAdd("apix/highscore_level_add");
const APIResultRegistration<APIHighScoreAddMultiResult> kAddMulti("apix/highscore_level_add_multi");
const APIResultRegistration<APIHighScoreGetTeamResult> kTeam("apix/highscore_level_get_team");
const APIResultRegistration<APIHighScoreGetFriendResult> kFriend("apix/highscore_level_get_friend");
const APIResultRegistration<APIHighScoreGetMeResult> kMe("apix/highscore_level_get_me");
const APIResultRegistration<APIHighScoreGlobalResult> kGlobal("apix/highscore_level_get_global");

void AddIdentity(HttpForm& form) {
    form.Add("user_id", DataLoginUtils::SyncUserId());
    form.Add("username", DataLoginUtils::GetUserName());
    form.Add("login_type", DataLoginUtils::SyncLoginType());
}

void AddLevelKey(HttpForm& form, int restId, int tier, int level) {
    form.Add("rest_id", restId);
    form.Add("tier", tier);
    form.Add("level", level);
}

// The rows of a "data" array; an object or an empty "data" leaves them missing.
void ReadRows(const APIResultBase& result, std::optional<MemberList>& rows, std::string_view name) {
    if (!result.dataJArray) return;
    try {
        rows = FromJson<MemberList>(*result.dataJArray);
    } catch (const JsonError& error) {
        rows.reset();
        Log::Error(Format("{} : {}", name, error.what()));
    }
}

}  // namespace

APIHighScoreAdd::APIHighScoreAdd(int restId, int tier, int level, int score)
    : APIBase("apix/highscore_level_add"), _restId(restId), _tier(tier), _level(level), _score(score) {
    AddIdentity(data);
    AddLevelKey(data, restId, tier, level);
    AddField("score", score);
}

APIHighScoreAddMulti::APIHighScoreAddMulti(std::string_view scores)
    : APIBase("apix/highscore_level_add_multi"), best_scores(scores) {
    AddIdentity(data);
    AddField("scores", best_scores);
}

APIHighScoreGetTeam::APIHighScoreGetTeam(int restId, int tier, int level)
    : APIBase("apix/highscore_level_get_team"), _restId(restId), _tier(tier), _level(level) {
    AddIdentity(data);
    AddLevelKey(data, restId, tier, level);
}

APIHighScoreGetFriend::APIHighScoreGetFriend(int restId, int tier, int level)
    : APIBase("apix/highscore_level_get_friend"), _restId(restId), _tier(tier), _level(level) {
    AddIdentity(data);
    AddLevelKey(data, restId, tier, level);
}

APIHighScoreGetMe::APIHighScoreGetMe(int restId, int tier, int level)
    : APIBase("apix/highscore_level_get_me"), _restId(restId), _tier(tier), _level(level) {
    AddIdentity(data);
    AddLevelKey(data, restId, tier, level);
}

APIHighScoreGlobal::APIHighScoreGlobal() : APIBase("apix/highscore_level_get_global") {
    AddIdentity(data);
}

void APIHighScoreGetTeamResult::ReadFields(const Json&) {
    ReadRows(*this, listMember, "APIHighScoreGetTeamResult");
}

void APIHighScoreGetFriendResult::ReadFields(const Json&) {
    ReadRows(*this, datas, "APIHighScoreGetFriendResult");
}

void APIHighScoreGlobalResult::ReadFields(const Json&) {
    if (!dataResponse) return;
    try {
        const Json& me = (*dataResponse)["me"];
        if (me.IsObject()) myRank = std::make_shared<MemberData>(FromJson<MemberData>(me));
        const Json& global = (*dataResponse)["global"];
        if (global.IsArray()) globalRank = FromJson<MemberList>(global);
    } catch (const JsonError& error) {
        Log::Error(Format("APIHighScoreGlobalResult : {}", error.what()));
    }
}

void APIHighScoreGetMeResult::ReadFields(const Json&) {
    ReadData("score", score);
}

void APIHighScoreAddResult::ReadFields(const Json&) {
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
