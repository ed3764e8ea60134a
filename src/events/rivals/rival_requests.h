#pragma once

#include "events/rivals/event_data.h"
#include "events/rivals/event_rank_data.h"
#include "events/rivals/event_reward_config.h"
#include "events/tournament/model_score.h"
#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// The races' requests. The server takes the player from the token and refuses a "user_id" of anyone else.
namespace KitchenRival {

using Velmora::Event::Common::ModelScore;

struct APIGetCurrentEvent : APIBase {
    APIGetCurrentEvent() : APIBase("KitchenRival/event_kr_get_current") {}
};

struct APIGetRewardConfig : APIBase {
    APIGetRewardConfig() : APIBase("KitchenRival/event_kr_get_reward_config") {}
};

// The user fields only.
struct APIGetRewardEvents : APIBase {
    APIGetRewardEvents()
        : APIBase("KitchenRival/event_kr_get_reward_events", {.device = false, .user = APIUser::Login}) {}
};

struct APIGetEventInfor : APIBase {
    explicit APIGetEventInfor(int eventId)
        : APIBase("KitchenRival/event_kr_get_config_by_event_id"), event_id(eventId) {
        FillForm(*this);
    }
    int event_id;
    FIELDS(event_id);
};

// A request about the player in one race: the race, then the player.
struct APIRaceOfPlayer : APIBase {
    int event_id;
    FIELDS(event_id);

protected:
    APIRaceOfPlayer(std::string protocol, int eventId)
        : APIBase(std::move(protocol), {.user = APIUser::Id, .userLast = true}), event_id(eventId) {
        FillForm(*this);
    }
};

struct APIGetJoinEvent : APIRaceOfPlayer {
    explicit APIGetJoinEvent(int eventId) : APIRaceOfPlayer("KitchenRival/user_get_join_event_kr", eventId) {}
};

struct APISetJoinEvent : APIRaceOfPlayer {
    explicit APISetJoinEvent(int eventId) : APIRaceOfPlayer("KitchenRival/user_join_event_kr", eventId) {}
};

struct APIGetLeaderBoard : APIRaceOfPlayer {
    explicit APIGetLeaderBoard(int eventId) : APIRaceOfPlayer("KitchenRival/event_kr_get_leaderboard", eventId) {}
};

struct APIGetLeaderBoardMe : APIRaceOfPlayer {
    explicit APIGetLeaderBoardMe(int eventId) : APIRaceOfPlayer("KitchenRival/event_kr_get_leaderboard_me", eventId) {}
};

struct APIAddScoreMulti : APIBase {
    explicit APIAddScoreMulti(const std::vector<ModelScore>& scores);
    std::string list_score;
    FIELDS(list_score);
};

struct APIAddScore : APIBase {
    APIAddScore(int eventId, int score_)
        : APIBase("KitchenRival/event_kr_add_score", {.user = APIUser::Login, .userLast = true}),
          event_id(eventId),
          score(score_) {
        FillForm(*this);
    }
    int event_id;
    int score;
    FIELDS(event_id, score);
};

// `claim_id` names this send of the claim, so that a refusal can say which send of the account was granted.
struct APISetClaimRewardEvent : APIBase {
    APISetClaimRewardEvent(int eventId, std::string claimId)
        : APIBase("KitchenRival/event_kr_claim_reward_event", {.user = APIUser::Login, .userLast = true}),
          event_id(eventId),
          claim_id(std::move(claimId)) {
        FillForm(*this);
    }
    int event_id;
    std::string claim_id;
    FIELDS(event_id, claim_id);
};

struct APIGetCurrentEventResult : APIResultBase {
    std::vector<EventData> modelEvent;
    RESULT_FIELDS(WholeData(modelEvent));
};

// The same list; no path is read as it.
struct APIGetCurrentResult : APIResultBase {
    std::vector<EventData> datas;
    RESULT_FIELDS(WholeData(datas));
};

struct APIGetRewardConfigResult : APIResultBase {
    std::vector<std::shared_ptr<EventRewardConfig>> datas;
    RESULT_FIELDS(WholeData(datas));
};

// Beside "data", a newer server names in "claims" the granted send of each claimed race: {"31":"<claim id>"}.
struct APIGetRewardEventsResult : APIResultBase {
    std::optional<std::vector<int>> event_ids;
    std::map<int, std::string> grantedClaims;
    RESULT_FIELDS(WholeData(event_ids));

protected:
    void AfterFields(const Json& reply) override;
};

struct APIGetEventInforResult : APIResultBase {
    std::optional<EventData> evtData;
    RESULT_FIELDS(WholeData(evtData));
};

struct APIGetJoinEventResult : APIResultBase {
    int is_join_event = 0;
    RESULT_FIELDS(is_join_event);
};

struct APIGetLeaderBoardResult : APIResultBase {
    std::vector<std::shared_ptr<EventRankData>> datas;
    RESULT_FIELDS(WholeData(datas));
};

struct APIGetLeaderBoardMeResult : APIResultBase {
    std::shared_ptr<EventRankData> rank;
    RESULT_FIELDS(WholeDataIfAny(rank));
};

}  // namespace KitchenRival
