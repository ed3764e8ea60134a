/*
 * Keeps the points and claims of each event's items, and repairs saves whose points lie under the
 * wrong event. Every access goes through Records(), which runs the repair before the first use
 * after a load. Changes find or create the item with Touch, then queue the whole event record and
 * save.
 */
#include "data/records/data_event_collection.h"

#include "server/sync/data_sync_utils.h"

using EventCL::ScoreEventData;
using EventCL::ScoreEventDataModel;

namespace {

// Some saves hold points of event 11 under event 0.
constexpr int kMisfiledEvent = 0;
constexpr int kRightfulEvent = 11;

ScoreEventDataModel* FindItem(ScoreEventData& record, int itemId) {
    return FindIf(record.data, [&](const ScoreEventDataModel& item) { return item.id == itemId; });
}

}  // namespace

void DataEventCollection::LoadAllDatas(const std::string& intDatas, const std::string& floatDatas,
                                       const std::string& stringDatas) {
    RecordStore::LoadAllDatas(intDatas, floatDatas, stringDatas);
    // A newly loaded save may hold misfiled points again.
    checkedForMisfiledScores = false;
}

// Works on a copy, so asking for an unknown item creates nothing.
ScoreEventDataModel DataEventCollection::GetScoreEventDataModel(int eventId, int itemId) {
    ScoreEventData record = GetModelData(eventId);
    const ScoreEventDataModel* item = FindItem(record, itemId);
    return item ? *item : ScoreEventDataModel{};
}

void DataEventCollection::AddScore(int eventId, int itemId, int points) {
    Touch(eventId, itemId).score += points;
    AddChangedData(eventId);
    SaveRecords();
}

void DataEventCollection::SetClaim(int eventId, int itemId) {
    Touch(eventId, itemId).isClaim = 1;
    AddChangedData(eventId);
    SaveRecords();
}

OrderedMap<int, ScoreEventData>& DataEventCollection::Records() {
    // The flag is set before the call because MoveMisfiledScores itself uses Records(); setting it
    // afterwards would recurse without end.
    if (!std::exchange(checkedForMisfiledScores, true)) MoveMisfiledScores();
    return RecordStore::Records();
}

// The reference points into the event's vector, so use it before another item is added.
ScoreEventDataModel& DataEventCollection::Touch(int eventId, int itemId) {
    ScoreEventData& record = Records()[eventId];
    if (ScoreEventDataModel* item = FindItem(record, itemId)) return *item;
    return record.data.emplace_back(ScoreEventDataModel{.id = itemId});
}

// If event 0 holds item 1 with 5 points and item 2 with 3, and event 11 holds item 1 with 10,
// event 11 ends with 15 and 3, and event 0 is emptied.
void DataEventCollection::MoveMisfiledScores() {
    ScoreEventData* misfiled = Records().Find(kMisfiledEvent);
    ScoreEventData* rightful = Records().Find(kRightfulEvent);
    if (!misfiled || !rightful) return;

    bool moved = false;
    std::vector<ScoreEventDataModel> unmatched;
    for (const ScoreEventDataModel& stray : misfiled->data) {
        if (ScoreEventDataModel* item = FindItem(*rightful, stray.id)) {
            item->score += stray.score;
            moved = true;
        } else {
            unmatched.push_back(stray);
        }
    }
    // With no item in common, both records stay as they are.
    if (!moved) return;
    // Points of an item that the rightful event never touched are moved whole, rather than lost with the stray record.
    for (ScoreEventDataModel& stray : unmatched) rightful->data.push_back(stray);

    *misfiled = {};
    AddChangedData(kRightfulEvent);
    AddChangedData(kMisfiledEvent);
    SaveRecords();
}

// The event must already have a record; the callers make sure of that first.
void DataEventCollection::AddChangedData(int eventId) {
    DataSyncUtils::AddChangedKey(GetStorageKey(), std::to_string(eventId), ToJson(Records().at(eventId)));
}
