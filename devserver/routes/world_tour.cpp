#include <cmath>

#include "devserver/bots/scheduler.h"
#include "devserver/routes/routes.h"
#include "engine/core/date_time.h"
#include "engine/core/strings.h"

namespace devserver {
namespace {

using namespace engine;

// A tour runs for two weeks from a Monday, and the next begins as it ends.
constexpr std::int64_t kOrigin = 1717977600;  // Monday 10 June 2024, 00:00 UTC.
constexpr std::int64_t kTourSeconds = 14 * 24 * 3600;
constexpr std::string_view kFilePath = "/files/world_tour/wt1.json";
constexpr int kFileVersion = 1;
// A store's text is small; anything larger is not a tour's progress.
constexpr size_t kMaxTextBytes = 64 * 1024;

std::int64_t Now() {
    return static_cast<std::int64_t>(std::floor(Scheduler::Now()));
}

int EventId(std::int64_t now) {
    return static_cast<int>(std::max<std::int64_t>(0, (now - kOrigin) / kTourSeconds)) + 1;
}

std::string EventEnd(int eventId) {
    return DateTime::FromUnixSeconds(kOrigin + eventId * kTourSeconds).ToString("yyyy/MM/dd HH:mm:ss");
}

// Rows that change a level when it is played in the tour; -1 keeps the level's own value.
std::string LevelFile() {
    Json rows = Json::MakeArray();
    const auto row = [&rows](int restId, int level, int tier, int isFinish, int winScore, int wait, int time) {
        rows.Append({{"rest_id", restId},
                     {"level", level},
                     {"tier", tier},
                     {"isFinish", isFinish},
                     {"winScore", winScore},
                     {"timeCusWait", wait},
                     {"timeLevel", time}});
    };
    row(1, 1, 1, -1, 15, -1, -1);
    row(1, 1, 2, -1, 30, 40, -1);
    row(4, 5, 2, -1, -1, -1, 60);
    return Json{{"file_version", kFileVersion}, {"data", std::move(rows)}}.Write();
}

Json Reward(const char* type, int quantity) {
    return {{"type", type}, {"quantity", quantity}};
}

// The restaurants arrive out of order: the game sorts them by their place in the tour.
Json EventJson(int eventId) {
    Json rests = Json::MakeArray();
    const auto rest = [&rests](int restId, int index, std::vector<Json> levels) {
        rests.Append({{"rest_id", restId},
                      {"unlock_index", index},
                      {"levels", Json::MakeArray(std::move(levels))},
                      {"require_star", 0}});
    };
    rest(6, 3, {2, 3, 4});
    rest(1, 1, {1, 2, 3});
    rest(4, 2, {3, 5, 9});
    return {{"event_data",
             {{"id", eventId},
              {"status", 1},
              {"time_to", EventEnd(eventId)},
              {"file_version", kFileVersion},
              {"file_url", std::string(kFilePath)}}},
            {"rest_data", std::move(rests)},
            {"require_stars", Json::MakeArray({0, 4, 7})}};
}

// The first step opens the first restaurant at no stars; each later restaurant step opens the next one.
Json RewardSteps() {
    const auto step = [](int star, std::vector<Json> reward, int giftType, int opensRest) {
        return Json{{"star", star},
                    {"reward", Json::MakeArray(std::move(reward))},
                    {"gift_type", giftType},
                    {"is_reward_rest", opensRest}};
    };
    return Json::MakeArray({step(0, {Reward("RESTAURANT", 1)}, 0, 1), step(2, {Reward("GEM", 5)}, 1, 0),
                            step(4, {Reward("RESTAURANT", 1), Reward("HEART", 3600)}, 2, 1),
                            step(7, {Reward("RESTAURANT", 1)}, 0, 1), step(9, {Reward("GEM", 50)}, 3, 0)});
}

// A store's text must be a JSON object of plain values, or of the restaurant records.
std::string StoreText(const Request& request, const std::string& name) {
    const std::string text = request.HasField(name) ? request.Field(name) : "{}";
    if (text.size() > kMaxTextBytes) throw Refusal(name + " is too long");
    Json outer;
    try {
        outer = Json::Parse(text);
    } catch (const JsonError&) {
        throw Refusal(name + " is not JSON");
    }
    if (!outer.IsObject()) throw Refusal(name + " is not an object");
    // The game sends {"ch": "<the store's JSON>"}, and a bare store is taken as well.
    std::string inner = text;
    if (const Json* changes = outer.Find("ch")) {
        if (!changes->IsString()) throw Refusal(name + " has no store text");
        inner = changes->AsString();
    }
    Json store;
    try {
        store = Json::Parse(inner.empty() ? "{}" : inner);
    } catch (const JsonError&) {
        throw Refusal(name + " holds no JSON");
    }
    if (!store.IsObject()) throw Refusal(name + " holds no object");
    return store.Write();
}

int RunningEvent(const Request& request) {
    const int eventId = IntField(request, "event_id");
    if (eventId != EventId(Now())) throw Refusal("no such tour is running");
    return eventId;
}

}  // namespace

void AddWorldTourRoutes(Router& router, Api& api) {
    Store& store = api.store;
    router.Get(std::string(kFilePath), [](const Request&) { return Response::Json(LevelFile()); });
    api.ForPlayer("/apix/world_tour_get_all",
                  [](const Request&, const Session&) { return Accepted(EventJson(EventId(Now()))); });
    api.ForPlayer("/apix/world_tour_get_reward",
                  [](const Request&, const Session&) { return Accepted(RewardSteps()); });
    api.ForPlayer("/apix/world_tour_data_get_info", [&store](const Request& request, const Session& session) {
        const TourTexts texts = store.tours.Get(session.accountId, RunningEvent(request)).value_or(TourTexts{});
        return Accepted({{"data", texts.restData},
                         {"world_tour_data_i", texts.ints},
                         {"world_tour_data_f", texts.floats},
                         {"world_tour_data_s", texts.texts}});
    });
    api.ForPlayer("/apix/world_tour_data_sync", [&store](const Request& request, const Session& session) {
        const int eventId = RunningEvent(request);
        store.tours.Put(session.accountId, eventId,
                        {StoreText(request, "data_text"), StoreText(request, "data_text_i"),
                         StoreText(request, "data_text_f"), StoreText(request, "data_text_s")});
        return Accepted();
    });
}

}  // namespace devserver
