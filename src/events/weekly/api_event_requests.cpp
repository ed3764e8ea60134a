/*
 * Builds the requests of the weekly event and turns their replies into typed fields. The
 * registrations tie each reply type to an endpoint path, and a constructor sets its request's
 * fields before it calls FillForm. ReadFields takes the JSON apart; when that throws, the event,
 * standing and batch replies leave their results empty, so APIEventManager never works with half
 * of one.
 */
#include "events/weekly/api_event_requests.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_utils.h"
#include "events/weekly/api_event_manager.h"

namespace {

// Built at namespace scope, so they register themselves without a call. Each path has to match the
// one its request is sent to, as the standing's does in APIEventRankGetMe.
const APIResultRegistration<APIGetEventResult> kGetEvent("apix/event_get_event_this_week");
const APIResultRegistration<APIEventRankGetMeResult> kRankMe("apix/event_rank_get_me");
const APIResultRegistration<APIEventGetRewardResult> kReward("apix/event_get_reward");
const APIResultRegistration<APIGetHighScoreGlobalEventResult> kBest("apix/event_rank_get_global_best_score_lite");
const APIResultRegistration<APIGetHighScoreTotalGlobalEventResult> kTotal(
    "apix/event_rank_get_global_total_score_lite");
const APIResultRegistration<APIGetHighScoreTeamEventResult> kTeam("apix/event_rank_get_team_total_score_lite");
const APIResultRegistration<APIHighScoreEventMultiAddResult> kMulti("apix/event_user_send_score_multi");
const APIResultRegistration<APIEventTimeGetAllResult> kTimeAll("apix/event_time_get_all");
const APIResultRegistration<APIEventTimeGetOnResult> kTimeNext("apix/check_all_event_time_next");

constexpr const char* kTimeFormat = "yyyy/MM/dd HH:mm:ss";

// GetRankMe and GetRewardEvent test for an event before they build a request, so theirs carry a
// real id and not 0.
int CurrentEventId() {
    return APIEventManager::eventModel ? APIEventManager::eventModel->id : 0;
}

// Empty while the configuration or its global table is not there, so a score can still be sent.
std::string Variant() {
    const auto manager = GameConfigManager::Instance();
    return manager && manager->tableGlobal ? manager->tableGlobal->wqt_event_variant : std::string();
}

// A time counts when its key is there with a text that reads in the server's form.
std::optional<DateTime> ReadTime(const APIResultBase& result, std::string_view key) {
    if (!result.dataResponse) return std::nullopt;
    const Json& value = (*result.dataResponse)[key];
    if (!value.IsString() || value.AsString().empty()) return std::nullopt;
    return DateTime::TryParseExact(value.AsString(), kTimeFormat);
}

}  // namespace

APIEventRankGetMe::APIEventRankGetMe()
    : APIBase("apix/event_rank_get_me", {.user = APIUser::Login}), event_id(CurrentEventId()) {
    // Last, once the fields are set.
    FillForm(*this);
}

APIEventGetReward::APIEventGetReward(int rank_type, int resId)
    : APIBase("apix/event_get_reward", {.user = APIUser::Login}),
      rest_id(resId),
      event_id(CurrentEventId()),
      rank_type(rank_type) {
    FillForm(*this);
}

// Event and session come from the caller and are not read here, so a run stored after a failure
// carries the same numbers as the one first sent. In the initializers the inner name is the
// parameter, the outer one the member.
APIHighScoreEventAdd::APIHighScoreEventAdd(int rest_id, int event_id, int score, int id_session)
    : APIBase("apix/event_user_send_score", {.user = APIUser::Login}),
      rest_id(rest_id),
      event_id(event_id),
      score(score),
      variant(Variant()),
      id_session(id_session) {
    FillForm(*this);
}

void APIGetEventResult::ReadFields(const Json&) {
    // An empty object means that no event runs; it is not marked as damaged.
    if (!dataResponse || dataResponse->Members().empty()) return;
    try {
        // Built aside and moved in last, so modelEvent is not set before OnReceived has finished.
        ModelEvent event = FromJson<ModelEvent>(*dataResponse);
        event.OnReceived();
        modelEvent = std::move(event);
    } catch (const std::exception& error) {
        modelEvent.reset();
        MarkDamaged("APIGetEventResult", error);
    }
}

// Each value is a JSON text that holds one standing.
void APIEventRankGetMeResult::ReadFields(const Json&) {
    if (!dataResponse) return;
    try {
        // Decoded twice: first a map of texts by restaurant id, then each text as JSON of its own.
        dicData = FromJson<std::map<std::string, std::string>>(*dataResponse);
        for (const auto& [key, text] : dicData) dicScoreMeResult[key] = ParseJson<ModelEventScoreMe>(text);
    } catch (const std::exception& error) {
        // One unreadable standing drops them all: if the second of three fails, the first goes
        // too.
        dicScoreMeResult.clear();
        MarkDamaged("APIEventRankGetMeResult", error);
    }
}

void APIHighScoreEventMultiAddResult::ReadFields(const Json&) {
    // Without a list listUpdated stays empty, and HighScoreSendMulti then removes nothing from the
    // store.
    if (!dataJArray) return;
    try {
        listUpdated = FromJson<std::vector<ModelScoreEvent>>(*dataJArray);
    } catch (const std::exception&) {
        // The entries stay stored and go again at the next resend.
        listUpdated.clear();
    }
}

void APIEventTimeGetOnResult::ReadFields(const Json&) {
    try {
        // The flag tells a real time from the default one: a reply with only "wqt" sets
        // haseventWqt and leaves the other two flags false.
        const auto read = [this](std::string_view key, DateTime& time, bool& has) {
            const auto parsed = ReadTime(*this, key);
            has = parsed.has_value();
            time = parsed.value_or(DateTime());
        };
        read("ct", eventKitchenRival, haseventKitchenRival);
        read("wqt", eventWqt, haseventWqt);
        read("team_quest", eventTeamQuest, haseventTeamQuest);
    } catch (const std::exception& error) {
        // Under the other time reply's name, as it always was.
        Log::Error(std::string("APIEventTimeGetAllResult : ") + error.what());
    }
}
