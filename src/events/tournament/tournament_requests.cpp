#include "events/tournament/tournament_requests.h"

#include "server/login/data_login_utils.h"

namespace EventCT {
namespace {

const APIResultRegistration<APIGetCurrentResult> kCurrent("apix/event_ct_get_current");
const APIResultRegistration<APIGetEventInforResult> kEventInfo("apix/event_ct_get_event_info");
const APIResultRegistration<APISetGetUserRestResult> kUserRest("apix/event_ct_set_get_user_rest");
const APIResultRegistration<APIGetLeaderBoardResult> kBoard("apix/event_ct_get_leaderboard");
const APIResultRegistration<APIGetLeaderBoardChampionResult> kChampions("apix/event_ct_get_leaderboard_champions");
const APIResultRegistration<APIGetLeaderBoardChampionMeResult> kChampionMe("apix/event_ct_get_leaderboard_champion_me");
const APIResultRegistration<APIGetRewardResult> kRewards("apix/event_ct_get_reward_config");
const APIResultRegistration<APIGetRewardEventResult> kRewardEvents("apix/event_ct_get_reward_events");
const APIResultRegistration<APISetClaimUnlockResult> kClaimUnlock("apix/event_ct_set_claim_unlock");
const APIResultRegistration<APIAddMultiResult> kAddMulti("apix/event_ct_add_multi");
const APIResultRegistration<APIClaimRewardEventResult> kClaimReward("apix/event_ct_claim_reward_event");

template <class T>
void ReadArray(const APIResultBase& result, std::vector<T>& list) {
    if (result.dataJArray) list = FromJson<std::vector<T>>(*result.dataJArray);
}

void AddUser(HttpForm& form) {
    form.Add("user_id", DataLoginUtils::SyncUserId());
    form.Add("username", DataLoginUtils::GetUserName());
    form.Add("login_type", DataLoginUtils::SyncLoginType());
}

}  // namespace

std::string ScoreListText(const std::vector<ModelScore>& scores) {
    return ToJson(scores).Write();
}

APIGetCurrent::APIGetCurrent() : APIBase("apix/event_ct_get_current") {}

APIGetEventInfor::APIGetEventInfor(int eventId) : APIBase("apix/event_ct_get_event_info") {
    AddField("event_id", eventId);
}

APISetGetUserRest::APISetGetUserRest(int eventId, int restId, bool forceSet)
    : APIBase("apix/event_ct_set_get_user_rest") {
    AddUserInfoParams();
    AddField("event_id", eventId);
    AddField("rest_id", restId);
    AddField("force_set", forceSet ? "1" : "0");
}

APISetClaimUnlock::APISetClaimUnlock(int eventId) : APIBase("apix/event_ct_set_claim_unlock") {
    AddUserInfoParams();
    AddField("event_id", eventId);
}

APIAddMulti::APIAddMulti(const std::vector<ModelScore>& scores) : APIBase("apix/event_ct_add_multi") {
    AddUserInfoParams();
    AddField("list_score", ScoreListText(scores));
}

APIGetLeaderBoard::APIGetLeaderBoard(int eventId) : APIBase("apix/event_ct_get_leaderboard") {
    data = {};
    AddField("user_id", DataLoginUtils::SyncUserId());
    AddField("event_id", eventId);
}

APIGetLeaderBoardChampion::APIGetLeaderBoardChampion(int eventId, int page)
    : APIBase("apix/event_ct_get_leaderboard_champions") {
    data = {};
    AddField("event_id", eventId);
    AddField("page", page);
}

APIGetLeaderBoardChampionMe::APIGetLeaderBoardChampionMe(int eventId)
    : APIBase("apix/event_ct_get_leaderboard_champion_me") {
    AddField("user_id", DataLoginUtils::SyncUserId());
    AddField("event_id", eventId);
}

APIGetReward::APIGetReward(int eventId) : APIBase("apix/event_ct_get_reward_config") {
    AddUserInfoParams();
    AddField("event_id", eventId);
}

APIGetRewardEvent::APIGetRewardEvent() : APIBase("apix/event_ct_get_reward_events") {
    data = {};
    AddUser(data);
}

APIClaimRewardEvent::APIClaimRewardEvent(int eventId) : APIBase("apix/event_ct_claim_reward_event") {
    data = {};
    AddUser(data);
    AddField("event_id", eventId);
}

void APIGetCurrentResult::ReadFields(const Json&) {
    ReadArray(*this, modelEvent);
}

void APIGetEventInforResult::ReadFields(const Json&) {
    if (dataResponse) modelEvent = FromJson<ModelEvent>(*dataResponse);
}

void APISetGetUserRestResult::ReadFields(const Json&) {
    if (dataResponse && dataResponse->Size() > 0) model = FromJson<ModelSetGetUserRest>(*dataResponse);
}

void APIGetLeaderBoardResult::ReadFields(const Json&) {
    ReadArray(*this, listRanking);
}

void APIGetLeaderBoardChampionResult::ReadFields(const Json&) {
    ReadArray(*this, listRanking);
}

void APIGetLeaderBoardChampionMeResult::ReadFields(const Json&) {
    if (dataResponse) meRankingData = FromJson<ModelRanking>(*dataResponse);
}

void APIGetRewardResult::ReadFields(const Json&) {
    ReadArray(*this, listEventReward);
}

void APIGetRewardEventResult::ReadFields(const Json&) {
    ReadArray(*this, listEventId);
}

}  // namespace EventCT
