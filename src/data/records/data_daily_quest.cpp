/*
 * Saves or removes a quest's progress by id and queues the same change for the sync.
 */
#include "data/records/data_daily_quest.h"

#include "server/sync/data_sync_utils.h"

void DataDailyQuest::SaveModelState(const DailyQuestModel& record) {
    Records()[record.id] = record;
    SaveRecords();
    AddChangedData(record);
}

void DataDailyQuest::ClearModelData(int id) {
    // Without a record there is nothing to save and no deletion to queue.
    if (!Records().erase(id)) return;
    SaveRecords();
    DataSyncUtils::AddDeletedKey(GetStorageKey(), std::to_string(id));
}

void DataDailyQuest::AddChangedData(const DailyQuestModel& record) const {
    DataSyncUtils::AddChangedKey(GetStorageKey(), std::to_string(record.id), ToJson(record));
}
