/*
 * Waits, then reads the stored unsent scores and passes them to APIEventManager as one batch. The
 * stored list is only read here, so a batch that fails can be built again from it.
 */
#include "events/weekly/api_schedule_behavior.h"

#include "events/weekly/api_event_manager.h"
#include "foundation/routines/mono_extensions.h"

COMPONENT_FIELDS(APIScheduleBehavior);

void APIScheduleBehavior::Start() {
    StartScheduleHighScoreEventSend();
}

// Stopping the old wait first keeps at most one pending. A second call 4 s after the first moves
// the resend to 14 s instead of causing one at 10 s and another at 14 s.
void APIScheduleBehavior::StartScheduleHighScoreEventSend() {
    pending_.Stop();
    pending_ = MonoExtensions::InvokeSafe(this, [this] { HighScoreEventRetrySend(); }, RETRY_SECONDS);
}

// Only the newest BATCH_SIZE go; the stored list stays whole until the server names what it took.
void APIScheduleBehavior::HighScoreEventRetrySend() {
    pending_ = nullptr;
    const std::string stored = Prefs::GetString(APIEventManager::KEY_NOT_SEND, "[]");
    // "[]" is also the default for a missing key, so an empty list and no list both end here
    // without parsing.
    if (stored == "[]") return;
    std::vector<ModelScoreEvent> scores = APIEventManager::ReadUnsentScores();
    if (scores.empty()) return;
    std::string text = stored;
    if (scores.size() > BATCH_SIZE) {
        // Drops from the front, where the oldest records are: of 27 records the first 7 go and 20
        // remain. This trims the local copy, not the stored list.
        scores.erase(scores.begin(), scores.end() - BATCH_SIZE);
        try {
            text = WriteJson(scores);
        } catch (const std::exception& error) {
            Log::Error(std::string("HighScoreEventRetrySend :") + error.what());
        }
    }
    APIEventManager::HighScoreSendMulti(text);
}
