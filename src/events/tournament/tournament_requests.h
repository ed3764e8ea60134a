#pragma once

#include "events/tournament/model_event.h"
#include "events/tournament/model_ranking.h"
#include "events/tournament/model_reward.h"
#include "events/tournament/model_score.h"
#include "events/tournament/model_set_get_user_rest.h"
#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// The tournament's requests. Each fills its whole form as it is made; the server takes the player from the token.
namespace EventCT {

struct APIGetCurrent : APIBase {
    APIGetCurrent();
};

struct APIGetEventInfor : APIBase {
    explicit APIGetEventInfor(int eventId);
};

// Creates the record with the proposed restaurant; the reply says which one the player really plays.
struct APISetGetUserRest : APIBase {
    APISetGetUserRest(int eventId, int restId, bool forceSet);
};

struct APISetClaimUnlock : APIBase {
    explicit APISetClaimUnlock(int eventId);
};

struct APIAddMulti : APIBase {
    explicit APIAddMulti(const std::vector<ModelScore>& scores);
};

// The player's group: only "user_id" and "event_id".
struct APIGetLeaderBoard : APIBase {
    explicit APIGetLeaderBoard(int eventId);
};

// A page of the champion league, from 0: only "event_id" and "page".
struct APIGetLeaderBoardChampion : APIBase {
    APIGetLeaderBoardChampion(int eventId, int page);
};

struct APIGetLeaderBoardChampionMe : APIBase {
    explicit APIGetLeaderBoardChampionMe(int eventId);
};

struct APIGetReward : APIBase {
    explicit APIGetReward(int eventId);
};

struct APIGetRewardEvent : APIBase {
    APIGetRewardEvent();
};

struct APIClaimRewardEvent : APIBase {
    explicit APIClaimRewardEvent(int eventId);
};

struct APIGetCurrentResult : APIResultBase {
    std::vector<ModelEvent> modelEvent;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIGetEventInforResult : APIResultBase {
    ModelEvent modelEvent;

protected:
    void ReadFields(const Json& reply) override;
};

// Empty when the data is "{}": the player has no record.
struct APISetGetUserRestResult : APIResultBase {
    std::optional<ModelSetGetUserRest> model;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIGetLeaderBoardResult : APIResultBase {
    std::vector<ModelRanking> listRanking;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIGetLeaderBoardChampionResult : APIResultBase {
    std::vector<ModelRanking> listRanking;

protected:
    void ReadFields(const Json& reply) override;
};

// A row of zeros when the player has no champion row.
struct APIGetLeaderBoardChampionMeResult : APIResultBase {
    ModelRanking meRankingData;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIGetRewardResult : APIResultBase {
    std::vector<ModelReward> listEventReward;

protected:
    void ReadFields(const Json& reply) override;
};

// Ended tournaments whose reward the player has not claimed.
struct APIGetRewardEventResult : APIResultBase {
    std::vector<int> listEventId;

protected:
    void ReadFields(const Json& reply) override;
};

// The join reward's claim, the scores and the end reward's claim answer with the envelope alone.
struct APISetClaimUnlockResult : APIResultBase {};
struct APIAddMultiResult : APIResultBase {};
struct APIClaimRewardEventResult : APIResultBase {};

// The JSON text of a score list, exactly [{"event_id":12,"score":40}].
std::string ScoreListText(const std::vector<ModelScore>& scores);

}  // namespace EventCT
