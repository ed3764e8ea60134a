#include "events/rivals/event_score_cache.h"

#include "data/save/data_utils.h"
#include "engine/core/fresh_start.h"
#include "events/rivals/kitchen_rival_api_manager.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/tournament/tournament_requests.h"
#include "foundation/routines/mono_extensions.h"
#include "server/api/api_handler.h"

namespace KitchenRival {
namespace {

using Velmora::Event::Common::ModelScore;

RoutineHandle retryCommit;
// A commit came due while another was on its way; it is scheduled again once that one is answered.
bool commitWanted = false;
const FreshStart::Keep atLaunch{retryCommit, commitWanted};

bool IsRunningRace(int eventId) {
    return AnyOf(EventManager::listEventDataForRetryCommit,
                 [eventId](const EventData& race) { return race.id == eventId && race.GetTimeRemain() > 0; });
}

// The cached scores of races still running; what is left out has ended.
std::vector<ModelScore> FinalList() {
    std::vector<ModelScore> final;
    for (const ModelScore& entry : *EventScoreCache::listModelScore) {
        if (IsRunningRace(entry.event_id)) final.push_back(entry);
    }
    return final;
}

}  // namespace

void EventScoreCache::AddToList(int eventID, int score) {
    LoadListModelScore();
    auto& list = *listModelScore;
    if (auto* entry = FindIf(list, [eventID](const ModelScore& e) { return e.event_id == eventID; })) {
        entry->score += score;
    } else {
        list.push_back({eventID, score});
    }
    SaveList();
}

std::optional<std::vector<int>> EventScoreCache::TryCommit(const Callback<bool>& onFinished) {
    StopRetryCommit();
    LoadListModelScore();
    if (listModelScore->empty()) return std::nullopt;
    retryCommitCount = std::min(retryCommitCount, 2);
    const float wait = retryCommitInterval[retryCommitCount];
    const std::vector<ModelScore> final = FinalList();
    if (final.empty()) return std::nullopt;
    ++retryCommitCount;
    retryCommit = MonoExtensions::InvokeSafe(APIHandler::Instance(), [onFinished] { Commit(onFinished); }, wait);
    std::vector<int> ids;
    for (const ModelScore& entry : final) ids.push_back(entry.event_id);
    return ids;
}

// The list is made when the call fires, from what the cache holds then, and never while a commit is on its way:
// a list made earlier could carry amounts that an answered commit has already taken out.
void EventScoreCache::Commit(const Callback<bool>& onFinished) {
    if (commitInFlight) {
        commitWanted = true;
        return;
    }
    LoadListModelScore();
    const std::vector<ModelScore> sent = FinalList();
    if (sent.empty()) return;
    std::vector<int> skipped;
    for (const ModelScore& entry : *listModelScore) {
        if (!IsRunningRace(entry.event_id)) skipped.push_back(entry.event_id);
    }
    commitInFlight = true;
    APIManager::AddScoreMulti(sent, [sent, skipped, onFinished](bool success) {
        commitInFlight = false;
        if (success) {
            StopRetryCommit();
            LoadListModelScore();
            auto& list = *listModelScore;
            for (const ModelScore& done : sent) {
                if (auto* entry = FindIf(list, [&done](const ModelScore& e) { return e.event_id == done.event_id; })) {
                    entry->score -= done.score;
                }
            }
            std::erase_if(list,
                          [&skipped](const ModelScore& e) { return e.score <= 0 || Contains(skipped, e.event_id); });
            SaveList();
            // A commit that came due while this one was away goes now, with what the cache holds.
            if (std::exchange(commitWanted, false)) TryCommit(onFinished);
        } else {
            commitWanted = false;
            TryCommit(onFinished);
        }
        if (onFinished) onFinished(success);
    });
}

void EventScoreCache::StopRetryCommit() {
    retryCommit.Stop();
}

void EventScoreCache::LoadListModelScore() {
    if (listModelScore) return;
    try {
        listModelScore = ParseJson<std::vector<ModelScore>>(DataUtils::GetString(PLAYER_PREF_KEY, "[]"));
    } catch (const JsonError&) {
        listModelScore.emplace();
    }
}

void EventScoreCache::SaveList() {
    if (!listModelScore) return;
    try {
        DataUtils::SetString(PLAYER_PREF_KEY, EventCT::ScoreListText(*listModelScore));
    } catch (const std::exception& error) {
        Log::Warning(Format("EventScoreCache::SaveList {}", error.what()));
    }
}

void EventScoreCache::ClearList() {
    DataUtils::SetString(PLAYER_PREF_KEY, "[]");
    listModelScore.emplace();
}

}  // namespace KitchenRival
