#include "events/rivals/rival_requests.h"

#include "events/tournament/tournament_requests.h"
#include "server/login/data_login_utils.h"

namespace KitchenRival {
namespace {

const APIResultRegistration<APIGetCurrentEventResult> kCurrent("KitchenRival/event_kr_get_current");
const APIResultRegistration<APIGetRewardConfigResult> kRewardConfig("KitchenRival/event_kr_get_reward_config");
const APIResultRegistration<APIGetRewardEventsResult> kRewardEvents("KitchenRival/event_kr_get_reward_events");
const APIResultRegistration<APIGetEventInforResult> kEventInfo("KitchenRival/event_kr_get_config_by_event_id");
const APIResultRegistration<APIGetJoinEventResult> kJoin("KitchenRival/user_get_join_event_kr");
const APIResultRegistration<APIGetLeaderBoardResult> kBoard("KitchenRival/event_kr_get_leaderboard");
const APIResultRegistration<APIGetLeaderBoardMeResult> kMe("KitchenRival/event_kr_get_leaderboard_me");

void AddRace(HttpForm& form, int eventId) {
    form.Add("event_id", eventId);
    form.Add("user_id", DataLoginUtils::SyncUserId());
}

template <class T>
void ReadArray(const APIResultBase& result, std::vector<T>& list) {
    if (result.dataJArray) list = FromJson<std::vector<T>>(*result.dataJArray);
}

}  // namespace

APIGetCurrentEvent::APIGetCurrentEvent() : APIBase("KitchenRival/event_kr_get_current") {}

APIGetRewardConfig::APIGetRewardConfig() : APIBase("KitchenRival/event_kr_get_reward_config") {}

APIGetRewardEvents::APIGetRewardEvents() : APIBase("KitchenRival/event_kr_get_reward_events") {
    data = {};
    AddUserInfoParams();
}

APIGetEventInfor::APIGetEventInfor(int eventId) : APIBase("KitchenRival/event_kr_get_config_by_event_id") {
    AddField("event_id", eventId);
}

APIGetJoinEvent::APIGetJoinEvent(int eventId) : APIBase("KitchenRival/user_get_join_event_kr") {
    AddRace(data, eventId);
}

APISetJoinEvent::APISetJoinEvent(int eventId) : APIBase("KitchenRival/user_join_event_kr") {
    AddRace(data, eventId);
}

APIGetLeaderBoard::APIGetLeaderBoard(int eventId) : APIBase("KitchenRival/event_kr_get_leaderboard") {
    AddRace(data, eventId);
}

APIGetLeaderBoardMe::APIGetLeaderBoardMe(int eventId) : APIBase("KitchenRival/event_kr_get_leaderboard_me") {
    AddRace(data, eventId);
}

APIAddScoreMulti::APIAddScoreMulti(const std::vector<ModelScore>& scores) : APIBase("KitchenRival/event_kr_add_multi") {
    AddField("user_id", DataLoginUtils::SyncUserId());
    AddField("list_score", EventCT::ScoreListText(scores));
}

APIAddScore::APIAddScore(int eventId, int score) : APIBase("KitchenRival/event_kr_add_score") {
    AddField("event_id", eventId);
    AddField("score", score);
    AddUserInfoParams();
}

APISetClaimRewardEvent::APISetClaimRewardEvent(int eventId) : APIBase("KitchenRival/event_kr_claim_reward_event") {
    AddField("event_id", eventId);
    AddUserInfoParams();
}

void APIGetCurrentEventResult::ReadFields(const Json&) {
    ReadArray(*this, modelEvent);
}

void APIGetCurrentResult::ReadFields(const Json&) {
    ReadArray(*this, datas);
}

void APIGetRewardConfigResult::ReadFields(const Json&) {
    ReadArray(*this, datas);
}

void APIGetRewardEventsResult::ReadFields(const Json&) {
    if (dataJArray) event_ids = FromJson<std::vector<int>>(*dataJArray);
}

void APIGetEventInforResult::ReadFields(const Json&) {
    if (dataResponse) evtData = FromJson<EventData>(*dataResponse);
}

void APIGetJoinEventResult::ReadFields(const Json&) {
    ReadData("is_join_event", is_join_event);
}

void APIGetLeaderBoardResult::ReadFields(const Json&) {
    ReadArray(*this, datas);
}

void APIGetLeaderBoardMeResult::ReadFields(const Json&) {
    if (dataResponse && dataResponse->Size() > 0)
        rank = std::make_shared<EventRankData>(FromJson<EventRankData>(*dataResponse));
}

}  // namespace KitchenRival
