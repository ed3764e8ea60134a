#include "data/records/data_app_request.h"

#include "server/sync/data_sync_utils.h"

ModelAppRequestData DataAppRequest::GetAppRequestData(const std::string& id) {
    return Records().GetOr(id, {.id = id, .time = {}});
}

void DataAppRequest::SaveData(const ModelAppRequestData& record) {
    Records()[record.id] = record;
    SaveRecords();
    DataSyncUtils::AddChangedKey(GetStorageKey(), record.id, ToJson(record));
}
