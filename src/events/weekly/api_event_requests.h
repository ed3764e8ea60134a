/*
 * Describes what the weekly event asks of the server and what it reads back. A request hands its
 * endpoint to APIBase and lists its parameters in FIELDS; the board and multi-score requests then
 * pass themselves to FillForm once their members are set. A result is filled either through a
 * RESULT_FIELDS declaration or by its own ReadFields override. The three boards differ in their
 * endpoint but share one set of parameters and one row type.
 */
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
    APIGetEvent() : APIBase("apix/event_get_event_this_week") {}
};

struct APIEventRankGetMe : APIBase {
    APIEventRankGetMe();
    int event_id;
    FIELDS(event_id);
};

struct APIEventGetReward : APIBase {
    // The rank kind comes first here while rest_id comes first in FIELDS. Both are plain ints, so
    // swapped arguments would compile and ask for the wrong reward.
    APIEventGetReward(int rank_type, int resId);
    int rest_id;
    int event_id;
    int rank_type;
    FIELDS(rest_id, event_id, rank_type);
};

// A page of one of the event's boards.
struct APIEventBoard : APIBase {
    int rest_id;
    int event_id;
    int page;
    FIELDS(rest_id, event_id, page);

protected:
    APIEventBoard(std::string protocol, int resId, int eventId, int page_)
        : APIBase(std::move(protocol), {.user = APIUser::Login}), rest_id(resId), event_id(eventId), page(page_) {
        // Runs in the constructor body because the members have their values by then. Here *this
        // is an APIEventBoard, so a field declared in a derived request would not be in the FIELDS
        // list that FillForm sees.
        FillForm(*this);
    }
};

struct APIGetHighScoreGlobalEvent : APIEventBoard {
    APIGetHighScoreGlobalEvent(int resId, int eventId, int page)
        : APIEventBoard("apix/event_rank_get_global_best_score_lite", resId, eventId, page) {}
};

struct APIGetHighScoreTotalGlobalEvent : APIEventBoard {
    APIGetHighScoreTotalGlobalEvent(int resId, int eventId, int page)
        : APIEventBoard("apix/event_rank_get_global_total_score_lite", resId, eventId, page) {}
};

struct APIGetHighScoreTeamEvent : APIEventBoard {
    APIGetHighScoreTeamEvent(int resId, int eventId, int page)
        : APIEventBoard("apix/event_rank_get_team_total_score_lite", resId, eventId, page) {}
};

// `id_session` lets the server take a run once, however often it is sent.
struct APIHighScoreEventAdd : APIBase {
    APIHighScoreEventAdd(int rest_id, int event_id, int score, int id_session);
    int rest_id;
    int event_id;
    int score;
    std::string variant;
    int id_session;
    FIELDS(rest_id, event_id, score, variant, id_session);
};

// `scores` is the JSON array of `ModelScoreEvent` records.
struct APIHighScoreEventMultiAdd : APIBase {
    explicit APIHighScoreEventMultiAdd(std::string_view scores_)
        : APIBase("apix/event_user_send_score_multi", {.user = APIUser::Login}), scores(scores_) {
        // The text was copied from the view into the `scores` string before this call, so the
        // caller's buffer need not outlive the constructor. The whole array travels as one string
        // field.
        FillForm(*this);
    }
    std::string scores;
    FIELDS(scores);
};

struct APIEventTimeGetAll : APIBase {
    APIEventTimeGetAll() : APIBase("apix/event_time_get_all") {}
};

struct APIEventTimeGetOn : APIBase {
    APIEventTimeGetOn() : APIBase("apix/check_all_event_time_next") {}
};

struct APIGetEventResult : APIResultBase {
    // Stays empty until ReadFields sets it, so test it before use.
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
    // An unset optional and an empty list are different values, so a caller can tell a list that
    // was not read from one without rows. The board results below work the same way.
    std::optional<std::vector<ModelRewardEvent>> listEventReward;
    RESULT_FIELDS(Forgiven(WholeData(listEventReward)));
};

struct APIGetHighScoreGlobalEventResult : APIResultBase {
    std::optional<std::vector<DataItemEvent>> listDataResult;
    RESULT_FIELDS(Forgiven(WholeData(listDataResult)));
};

struct APIGetHighScoreTotalGlobalEventResult : APIResultBase {
    std::optional<std::vector<DataItemEvent>> listDataResult;
    RESULT_FIELDS(Forgiven(WholeData(listDataResult)));
};

struct APIGetHighScoreTeamEventResult : APIResultBase {
    // Team rows use the same DataItemEvent as player rows, which carries both the team and the
    // user fields.
    std::optional<std::vector<DataItemEvent>> ListTeamData;
    RESULT_FIELDS(Forgiven(WholeData(ListTeamData)));
};

struct APIHighScoreEventMultiAddResult : APIResultBase {
    // Starts empty, so no record is named until ReadFields adds it.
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
    // Named ties a key of the reply to a member with a different name: "event_ct" fills
    // eventKitchenRival and "event_wt" fills eventWorldTour. Members can be renamed freely, but
    // the quoted keys must match what the server sends.
    RESULT_FIELDS(Named("event_ct", ServerTime(eventKitchenRival)), Named("event_wt", ServerTime(eventWorldTour)),
                  Named("event_wqt", ServerTime(eventWqt)), Named("team_quest", ServerTime(eventTeamQuest)));
};

// Holds the times of APIEventTimeGetAllResult without the world tour, each paired with a flag that
// stays false until ReadFields sets it.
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
