#pragma once

#include "engine/core/date_time.h"
#include "events/weekly/data_item_event.h"
#include "events/weekly/model_event.h"
#include "events/weekly/model_event_score_me.h"
#include "events/weekly/model_reward_event.h"
#include "events/weekly/model_score_event.h"
#include "server/api/api_base.h"
#include "server/api/api_result_base.h"

// The requests of the weekly event. Those that name no event take the current one's id when they are made.

struct APIGetEvent : APIBase {
    APIGetEvent();
};

struct APIEventRankGetMe : APIBase {
    APIEventRankGetMe();
};

struct APIEventGetReward : APIBase {
    APIEventGetReward(int rank_type, int resId);
};

struct APIGetHighScoreGlobalEvent : APIBase {
    APIGetHighScoreGlobalEvent(int resId, int eventId, int page);
};

struct APIGetHighScoreTotalGlobalEvent : APIBase {
    APIGetHighScoreTotalGlobalEvent(int resId, int eventId, int page);
};

struct APIGetHighScoreTeamEvent : APIBase {
    APIGetHighScoreTeamEvent(int resId, int eventId, int page);
};

// `id_session` lets the server take a run once, however often it is sent.
struct APIHighScoreEventAdd : APIBase {
    APIHighScoreEventAdd(int rest_id, int event_id, int score, int id_session);
};

// `scores` is the JSON array of `ModelScoreEvent` records.
struct APIHighScoreEventMultiAdd : APIBase {
    explicit APIHighScoreEventMultiAdd(std::string_view scores);
};

struct APIEventTimeGetAll : APIBase {
    APIEventTimeGetAll();
};

struct APIEventTimeGetOn : APIBase {
    APIEventTimeGetOn();
};

struct APIGetEventResult : APIResultBase {
    std::optional<ModelEvent> modelEvent;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIEventRankGetMeResult : APIResultBase {
    std::map<std::string, std::string> dicData;
    std::map<std::string, ModelEventScoreMe> dicScoreMeResult;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIEventGetRewardResult : APIResultBase {
    std::optional<std::vector<ModelRewardEvent>> listEventReward;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIGetHighScoreGlobalEventResult : APIResultBase {
    std::optional<std::vector<DataItemEvent>> listDataResult;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIGetHighScoreTotalGlobalEventResult : APIResultBase {
    std::optional<std::vector<DataItemEvent>> listDataResult;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIGetHighScoreTeamEventResult : APIResultBase {
    std::optional<std::vector<DataItemEvent>> ListTeamData;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIHighScoreEventMultiAddResult : APIResultBase {
    std::vector<ModelScoreEvent> listUpdated;

protected:
    void ReadFields(const Json& reply) override;
};

// Each time is the smallest date when absent or unreadable.
struct APIEventTimeGetAllResult : APIResultBase {
    DateTime eventKitchenRival;
    DateTime eventWorldTour;
    DateTime eventWqt;
    DateTime eventTeamQuest;

protected:
    void ReadFields(const Json& reply) override;
};

struct APIEventTimeGetOnResult : APIResultBase {
    DateTime eventKitchenRival;
    DateTime eventWqt;
    DateTime eventTeamQuest;
    bool haseventKitchenRival = false;
    bool haseventWqt = false;
    bool haseventTeamQuest = false;

protected:
    void ReadFields(const Json& reply) override;
};
