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
    APIGetCurrentEvent();
};

struct APIGetRewardConfig : APIBase {
    APIGetRewardConfig();
};

// The user fields only.
struct APIGetRewardEvents : APIBase {
    APIGetRewardEvents();
};

struct APIGetEventInfor : APIBase {
    explicit APIGetEventInfor(int eventId);
};

struct APIGetJoinEvent : APIBase {
    explicit APIGetJoinEvent(int eventId);
};

struct APISetJoinEvent : APIBase {
    explicit APISetJoinEvent(int eventId);
};

struct APIGetLeaderBoard : APIBase {
    explicit APIGetLeaderBoard(int eventId);
};

struct APIGetLeaderBoardMe : APIBase {
    explicit APIGetLeaderBoardMe(int eventId);
};

struct APIAddScoreMulti : APIBase {
    explicit APIAddScoreMulti(const std::vector<ModelScore>& scores);
};

struct APIAddScore : APIBase {
    APIAddScore(int eventId, int score);
};

struct APISetClaimRewardEvent : APIBase {
    explicit APISetClaimRewardEvent(int eventId);
};

struct APIGetCurrentEventResult : APIResultBase {
    std::vector<EventData> modelEvent;

protected:
    void ReadFields(const Json& reply) override;
};

// The same list; no path is read as it.
struct APIGetCurrentResult : APIResultBase {
    std::vector<EventData> datas;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIGetRewardConfigResult : APIResultBase {
    std::vector<std::shared_ptr<EventRewardConfig>> datas;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIGetRewardEventsResult : APIResultBase {
    std::optional<std::vector<int>> event_ids;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIGetEventInforResult : APIResultBase {
    std::optional<EventData> evtData;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIGetJoinEventResult : APIResultBase {
    int is_join_event = 0;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIGetLeaderBoardResult : APIResultBase {
    std::vector<std::shared_ptr<EventRankData>> datas;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIGetLeaderBoardMeResult : APIResultBase {
    std::shared_ptr<EventRankData> rank;

protected:
    void ReadFields(const Json& reply) override;
};

}  // namespace KitchenRival
