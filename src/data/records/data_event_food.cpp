/*
 * Reads hand out a copy of an event's record, and changes go back through SaveModelData, which
 * replaces the record in memory, stores the category and reports the record to the sync layer. The
 * setters are rounds of read, change and save.
 */
#include "data/records/data_event_food.h"

#include "server/sync/data_sync_utils.h"

ModelDataEventFood DataEventFood::GetModelData(int eventId) {
    ModelDataEventFood record = Records().GetOr(eventId);
    // A default record has id 0, and SaveModelData files a record under its own event_id, so the
    // id must be set here.
    record.event_id = eventId;
    return record;
}

void DataEventFood::SaveModelData(const ModelDataEventFood& record) {
    Records()[record.event_id] = record;
    SaveRecords();
    AddChangedData(record);
}

void DataEventFood::SetLevel(int eventId, int level) {
    ModelDataEventFood record = GetModelData(eventId);
    record.level = level;
    SaveModelData(record);
}

void DataEventFood::AddLevel(int eventId, std::vector<int> ModelDataEventFood::* list, int level) {
    ModelDataEventFood record = GetModelData(eventId);
    // A level is listed once: adding 5 to {3, 5} changes nothing, though the record is still
    // saved.
    if (!Contains(record.*list, level)) (record.*list).push_back(level);
    SaveModelData(record);
}

void DataEventFood::AddChangedData(const ModelDataEventFood& record) const {
    DataSyncUtils::AddChangedKey(GetStorageKey(), std::to_string(record.event_id), ToJson(record));
}
