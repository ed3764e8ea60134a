/*
 * Stores the request record of each friend and queues it for the sync. SaveData writes the save
 * before queuing and SetAppRequestData after it; the outcome is otherwise the same.
 */
#include "data/records/data_app_request.h"

#include "server/sync/data_sync_utils.h"

ModelAppRequestData DataAppRequest::GetAppRequestData(const std::string& id) {
    return Records().GetOr(id, {.id = id, .time = {}});
}

void DataAppRequest::SaveData(const ModelAppRequestData& record) {
    Records()[record.id] = record;
    SaveRecords();
    AddChangedData(record);
}

void DataAppRequest::SetAppRequestData(const ModelAppRequestData& record) {
    Records()[record.id] = record;
    AddChangedData(record);
    SaveRecords();
}

void DataAppRequest::AddChangedData(const ModelAppRequestData& record) {
    DataSyncUtils::AddChangedKey(GetStorageKey(), record.id, ToJson(record));
}
