/*
 * Keeps decoration records by item id, each with its bought levels, and queues every record it
 * stores for the sync.
 */
#include "data/records/data_decorate.h"

#include "server/sync/data_sync_utils.h"

// Saving level 2 twice keeps one entry for it, with the later values.
void ModelDecorateData::SetSubData(const ModelDecorateSubData& subData) {
    if (auto* same = FindIf(datas, [&](const ModelDecorateSubData& entry) { return entry.level == subData.level; })) {
        *same = subData;
    } else {
        datas.push_back(subData);
    }
}

ModelDecorateData DataDecorate::GetDecorateData(int itemId) {
    return dictModelDecorData.Load(GetStorageKey()).GetOr(itemId, {.id = itemId});
}

void DataDecorate::SetDecorateData(const ModelDecorateData& record) {
    // LoadData returns the held map by reference, so this assignment is what SaveData() then
    // writes.
    LoadData()[record.id] = record;
    AddChangedData(record);
    SaveData();
}

void DataDecorate::SaveData(const ModelDecorateData& record) {
    dictModelDecorData.Put(GetStorageKey(), record.id, record);
    AddChangedData(record);
}

void DataDecorate::AddChangedData(const ModelDecorateData& record) const {
    DataSyncUtils::AddChangedKey(GetStorageKey(), std::to_string(record.id), ToJson(record));
}
