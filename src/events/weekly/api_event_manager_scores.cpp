/*
 * Sends the scores of weekly runs and keeps those that fail in transport for a later batch.
 * HighScoreSend numbers a run and posts it; on failure the run joins the list in Prefs and a
 * resend is scheduled. HighScoreSendMulti posts a batch and strikes out the entries the server
 * names in its reply. The best score shown for a restaurant combines the local cache with the
 * server's standing.
 */
#include "events/weekly/api_event_manager.h"
#include "events/weekly/api_event_requests.h"
#include "events/weekly/api_schedule_behavior.h"
#include "server/api/api_handler.h"

namespace {

void ScheduleResend() {
    // Without a schedule the entries simply stay in Prefs.
    if (const auto schedule = APIScheduleBehavior::Instance()) schedule->StartScheduleHighScoreEventSend();
}

// The score is left out on purpose of identity: restaurant, event and session number already tell
// one run from another.
bool SameEntry(const ModelScoreEvent& a, const ModelScoreEvent& b) {
    return a.rest_id == b.rest_id && a.event_id == b.event_id && a.id_session == b.id_session;
}

}  // namespace

void APIEventManager::CountSession() {
    // After ResetSession the first run is number 1; with no key stored it is 2, as the missing
    // value reads as 1.
    Prefs::SetInt(KEY_COUNT_SESSION, Prefs::GetInt(KEY_COUNT_SESSION, 1) + 1);
}

// The run's session number goes with it, so that a send whose reply is lost, and which is sent again, counts once.
void APIEventManager::HighScoreSend(ModelScoreEvent model) {
    if (!eventModel) return;
    CountSession();
    // Event and session are taken now, since either may have changed by the time a failure is
    // reported.
    const int eventId = eventModel->id;
    const int session = Prefs::GetInt(KEY_COUNT_SESSION, 1);
    APIHandler::SendPost(APIHighScoreEventAdd(model.rest_id, eventId, model.score, session), nullptr,
                         [model, eventId, session](int64_t, const std::string&) mutable {
                             // Read inside the handler, so that several failures in a row add to
                             // each other.
                             std::vector<ModelScoreEvent> unsent = ReadUnsentScores();
                             model.id_session = session;
                             model.event_id = eventId;
                             unsent.push_back(model);
                             WriteUnsentScores(unsent);
                             ScheduleResend();
                         });
}

void APIEventManager::HighScoreSendMulti(const std::string& scores) {
    APIHandler::SendPost(
        APIHighScoreEventMultiAdd(scores),
        [](const std::shared_ptr<APIResultBase>& reply) {
            const auto* result = dynamic_cast<const APIHighScoreEventMultiAddResult*>(reply.get());
            if (!result || !result->IsSucessRequest() || result->listUpdated.empty()) return;
            if (Prefs::GetString(KEY_NOT_SEND, "[]") == "[]") return;
            // Read afresh, because runs may have been added while the batch was under way; they
            // are not in the reply and so stay.
            std::vector<ModelScoreEvent> unsent = ReadUnsentScores();
            std::erase_if(unsent, [result](const ModelScoreEvent& entry) {
                return std::any_of(result->listUpdated.begin(), result->listUpdated.end(),
                                   [&entry](const ModelScoreEvent& taken) { return SameEntry(entry, taken); });
            });
            WriteUnsentScores(unsent);
            // More than a batch was waiting: the rest goes now rather than at the next start.
            if (!unsent.empty()) ScheduleResend();
        },
        [](int64_t, const std::string&) { ScheduleResend(); });
}

// Keeps the highest: 300 followed by 250 leaves 300.
void APIEventManager::CacheLocalBestScore(int restId, int newScore) {
    const auto cached = dictCacheLocalBestScore.find(restId);
    if (cached == dictCacheLocalBestScore.end() || cached->second < newScore)
        dictCacheLocalBestScore[restId] = newScore;
}

int APIEventManager::GetLocalCacheBestScore(int restId) {
    const auto cached = dictCacheLocalBestScore.find(restId);
    return cached == dictCacheLocalBestScore.end() ? 0 : cached->second;
}

// The standing is only as new as its last load, so a better local run wins: 450 here against 300
// there gives 450.
int APIEventManager::GetBestScore(int restId) {
    const int local = GetLocalCacheBestScore(restId);
    const auto onServer = dicScoreMe.find(Strings::ToString(restId));
    return onServer == dicScoreMe.end() ? local : std::max(local, onServer->second.best_score);
}

// A store that does not read is kept aside once, so that a new score never replaces what it held.
std::vector<ModelScoreEvent> APIEventManager::ReadUnsentScores() {
    const std::string text = Prefs::GetString(KEY_NOT_SEND, "[]");
    try {
        return ParseJson<std::vector<ModelScoreEvent>>(text);
    } catch (const JsonError&) {
        const std::string aside = std::string(KEY_NOT_SEND) + ".unreadable";
        if (!Prefs::HasKey(aside)) Prefs::SetString(aside, text);
        return {};
    }
}

void APIEventManager::WriteUnsentScores(const std::vector<ModelScoreEvent>& scores) {
    // HighScoreSendMulti compares the stored text with "[]" to see that nothing waits, so an empty
    // list must be written in just that form.
    Prefs::SetString(KEY_NOT_SEND, scores.empty() ? std::string("[]") : WriteJson(scores));
}
