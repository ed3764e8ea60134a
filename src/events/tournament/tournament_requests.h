#pragma once

#include "events/tournament/event_ct_model_event.h"
#include "events/tournament/model_ranking.h"
#include "events/tournament/model_reward.h"
#include "events/tournament/model_score.h"
#include "events/tournament/model_set_get_user_rest.h"
#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// The tournament's requests. Each fills its whole form as it is made; the server takes the player from the token.
namespace EventCT {

struct APIGetCurrent : APIBase {
    APIGetCurrent() : APIBase("apix/event_ct_get_current") {}
};

struct APIGetEventInfor : APIBase {
    explicit APIGetEventInfor(int eventId) : APIBase("apix/event_ct_get_event_info"), event_id(eventId) {
        FillForm(*this);
    }
    int event_id;
    FIELDS(event_id);
};

// Creates the record with the proposed restaurant; the reply says which one the player really plays.
struct APISetGetUserRest : APIBase {
    APISetGetUserRest(int eventId, int restId, bool forceSet)
        : APIBase("apix/event_ct_set_get_user_rest", {.user = APIUser::Login}),
          event_id(eventId),
          rest_id(restId),
          force_set(forceSet) {
        FillForm(*this);
    }
    int event_id;
    int rest_id;
    bool force_set;
    FIELDS(event_id, rest_id, force_set);
};

// `claim_id` names this send of the claim, so that a refusal can say which send of the account was granted.
struct APISetClaimUnlock : APIBase {
    APISetClaimUnlock(int eventId, std::string claimId)
        : APIBase("apix/event_ct_set_claim_unlock", {.user = APIUser::Login}),
          event_id(eventId),
          claim_id(std::move(claimId)) {
        FillForm(*this);
    }
    int event_id;
    std::string claim_id;
    FIELDS(event_id, claim_id);
};

struct APIAddMulti : APIBase {
    explicit APIAddMulti(const std::vector<ModelScore>& scores);
    std::string list_score;
    FIELDS(list_score);
};

// The player's group: only "user_id" and "event_id".
struct APIGetLeaderBoard : APIBase {
    explicit APIGetLeaderBoard(int eventId)
        : APIBase("apix/event_ct_get_leaderboard", {.device = false, .user = APIUser::Id}), event_id(eventId) {
        FillForm(*this);
    }
    int event_id;
    FIELDS(event_id);
};

// A page of the champion league, from 0: only "event_id" and "page".
struct APIGetLeaderBoardChampion : APIBase {
    APIGetLeaderBoardChampion(int eventId, int page_)
        : APIBase("apix/event_ct_get_leaderboard_champions", {.device = false}), event_id(eventId), page(page_) {
        FillForm(*this);
    }
    int event_id;
    int page;
    FIELDS(event_id, page);
};

struct APIGetLeaderBoardChampionMe : APIBase {
    explicit APIGetLeaderBoardChampionMe(int eventId)
        : APIBase("apix/event_ct_get_leaderboard_champion_me", {.user = APIUser::Id}), event_id(eventId) {
        FillForm(*this);
    }
    int event_id;
    FIELDS(event_id);
};

struct APIGetReward : APIBase {
    explicit APIGetReward(int eventId)
        : APIBase("apix/event_ct_get_reward_config", {.user = APIUser::Login}), event_id(eventId) {
        FillForm(*this);
    }
    int event_id;
    FIELDS(event_id);
};

struct APIGetRewardEvent : APIBase {
    APIGetRewardEvent() : APIBase("apix/event_ct_get_reward_events", {.device = false, .user = APIUser::Login}) {}
};

struct APIClaimRewardEvent : APIBase {
    APIClaimRewardEvent(int eventId, std::string claimId)
        : APIBase("apix/event_ct_claim_reward_event", {.device = false, .user = APIUser::Login}),
          event_id(eventId),
          claim_id(std::move(claimId)) {
        FillForm(*this);
    }
    int event_id;
    std::string claim_id;
    FIELDS(event_id, claim_id);
};

struct APIGetCurrentResult : APIResultBase {
    std::vector<ModelEvent> modelEvent;
    RESULT_FIELDS(WholeData(modelEvent));
};

struct APIGetEventInforResult : APIResultBase {
    ModelEvent modelEvent;
    RESULT_FIELDS(WholeData(modelEvent));
};

// Empty when the data is "{}": the player has no record.
struct APISetGetUserRestResult : APIResultBase {
    std::optional<ModelSetGetUserRest> model;
    RESULT_FIELDS(WholeDataIfAny(model));
};

struct APIGetLeaderBoardResult : APIResultBase {
    std::vector<ModelRanking> listRanking;
    RESULT_FIELDS(WholeData(listRanking));
};

struct APIGetLeaderBoardChampionResult : APIResultBase {
    std::vector<ModelRanking> listRanking;
    RESULT_FIELDS(WholeData(listRanking));
};

// A row of zeros when the player has no champion row.
struct APIGetLeaderBoardChampionMeResult : APIResultBase {
    ModelRanking meRankingData;
    RESULT_FIELDS(WholeData(meRankingData));
};

struct APIGetRewardResult : APIResultBase {
    std::vector<ModelReward> listEventReward;
    RESULT_FIELDS(WholeData(listEventReward));
};

// Ended tournaments whose reward the player has not claimed.
// Beside "data", a newer server names in "claims" the granted send of each claimed tournament: {"7":"<claim id>"}.
struct APIGetRewardEventResult : APIResultBase {
    std::vector<int> listEventId;
    std::map<int, std::string> grantedClaims;
    RESULT_FIELDS(WholeData(listEventId));

protected:
    void AfterFields(const Json& reply) override;
};

// The join reward's claim, the scores and the end reward's claim answer with the envelope alone.
struct APISetClaimUnlockResult : APIResultBase {};
struct APIAddMultiResult : APIResultBase {};
struct APIClaimRewardEventResult : APIResultBase {};

// The JSON text of a score list, exactly [{"event_id":12,"score":40}].
std::string ScoreListText(const std::vector<ModelScore>& scores);

}  // namespace EventCT
