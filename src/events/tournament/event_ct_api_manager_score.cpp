/*
 * Turns the counters of a played level into scores for the running tournaments, and keeps scores
 * that got no answer in one JSON list in the preferences. SendScore combines three shared pieces,
 * scoreDetail, eventModel and dicUserInfor, so it sends nothing until both the tournaments and the
 * player's records are loaded. When its request fails, CacheScoreFail merges the entries into the
 * stored list. RetrySendScore later sends that list and takes off only what it had read.
 */
#include "data/save/data_utils.h"
#include "events/tournament/event_count_type.h"
#include "events/tournament/event_ct_api_manager.h"
#include "events/tournament/tournament_requests.h"
#include "level/play/gameplay_manager.h"
#include "server/api/api_handler.h"

namespace EventCT {
namespace {

// A kind without a case falls past the switch to 0, and SendScore skips zeros, so such a
// tournament gets no entry.
int CounterOf(const ScoreDetail& detail, int countBy) {
    switch (static_cast<EventCountType>(countBy)) {
        case EventCountType::Like:
            return detail.numLike;
        case EventCountType::Dish:
            return detail.numDish;
        case EventCountType::Coin:
            return detail.numCoin;
        case EventCountType::ComboMax:
            return detail.numComboMax;
        case EventCountType::Customer:
            return detail.numCus;
        case EventCountType::Drink:
            return detail.numDrink;
        case EventCountType::Star:
            return detail.numStar;
        case EventCountType::Tip:
            return detail.numTip;
        case EventCountType::Combo:
            return detail.numCombo;
        case EventCountType::LevelNoBurn:
            return detail.numLvNoBurn;
        case EventCountType::LevelNoTrash:
            return detail.numLvNoTrash;
        case EventCountType::LevelNoCusLeave:
            return detail.numLvNoCusLeave;
    }
    return 0;
}

// Replaces the whole stored list, so callers read it, change it and write it back.
void WriteScoreFail(const std::vector<ModelScore>& scores) {
    DataUtils::SetString(APIManager::scoreSendFail, scores.empty() ? "[]" : ScoreListText(scores));
}

// The pointer aims into `scores` and is null when the tournament has no entry; use it before the
// vector grows or shrinks.
ModelScore* EntryOf(std::vector<ModelScore>& scores, int eventId) {
    return FindIf(scores, [eventId](const ModelScore& entry) { return entry.event_id == eventId; });
}

}  // namespace

void APIManager::ResetLastScore() {
    if (eventModel) scoreDetail = {};
}

void APIManager::SendScore() {
    if (!eventModel || dicUserInfor.empty()) return;
    const int played = Gameplay::GameplayManager::CurrentRestaurant;
    std::vector<ModelScore> entries;
    for (const ModelEvent& event : *eventModel) {
        const auto record = dicUserInfor.find(event.id);
        // A level counts only for tournaments whose record names the restaurant just played: after
        // a level in restaurant 3, a record with rest_id 5 is passed over.
        if (record == dicUserInfor.end() || record->second.rest_id != played) continue;
        const int value = CounterOf(scoreDetail, event.count_by);
        if (value > 0 && GetTimeRemainingEvent(event.id) > 0) entries.push_back({event.id, value});
    }
    if (entries.empty()) return;
    // A refusal counts as delivered; only scores that never reached the server wait for a retry.
    APIHandler::SendPost(
        APIAddMulti(entries),
        [](const std::shared_ptr<APIResultBase>&) {
            Log::Error("add score event ct done ");
            countRequestUserInfor = 0;
            GetListUserInfor(false, true);
        },
        [entries](int64_t, const std::string&) { CacheScoreFail(entries); });
}

std::vector<ModelScore> APIManager::ReadScoreFail() {
    const std::string text = DataUtils::GetString(scoreSendFail, "[]");
    try {
        return ParseJson<std::vector<ModelScore>>(text);
    } catch (const JsonError& error) {
        // A damaged text reads as an empty list, so the next CacheScoreFail writes over it.
        DataUtils::LogException("EventCT::ReadScoreFail", error);
        return {};
    }
}

// Keeps one entry per tournament by adding up: a stored 5 and a newly failed 3 become a single 8.
void APIManager::CacheScoreFail(const std::vector<ModelScore>& listScore) {
    std::vector<ModelScore> stored = ReadScoreFail();
    for (const ModelScore& given : listScore) {
        if (ModelScore* entry = EntryOf(stored, given.event_id)) {
            entry->score += given.score;
        } else {
            stored.push_back(given);
        }
    }
    WriteScoreFail(stored);
}

void APIManager::RetrySendScore(const Action& onFinish) {
    const std::vector<ModelScore> read = ReadScoreFail();
    // An empty store returns without calling onFinish, while a store with only ended tournaments
    // does call it.
    if (read.empty()) return;
    std::vector<ModelScore> running;
    for (const ModelScore& entry : read) {
        if (GetTimeRemainingEvent(entry.event_id) > 0) running.push_back(entry);
    }
    if (running.empty()) {
        if (onFinish) onFinish();
        return;
    }
    // Only what this retry read leaves the store: a score that failed while it was on its way stays for the next.
    APIHandler::SendPost(APIAddMulti(running), [read, onFinish](const std::shared_ptr<APIResultBase>&) {
        Log::Error("retry send score event ct done ");
        std::vector<ModelScore> stored = ReadScoreFail();
        // Walks `read` and not `running`, so entries of ended tournaments leave the store too. If
        // 5 was read and 3 more failed meanwhile, the store holds 8 and keeps 3.
        for (const ModelScore& sent : read) {
            if (ModelScore* entry = EntryOf(stored, sent.event_id)) entry->score -= sent.score;
        }
        std::erase_if(stored, [](const ModelScore& entry) { return entry.score <= 0; });
        if (stored.empty()) {
            RemoveCacheScore();
        } else {
            WriteScoreFail(stored);
        }
        if (onFinish) onFinish();
    });
}

void APIManager::RemoveCacheScore() {
    DataUtils::DeleteKey(scoreSendFail);
}

}  // namespace EventCT
