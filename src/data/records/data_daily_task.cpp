/*
 * Stores the progress of daily tasks as whole records and hands each stored one to the sync queue
 * as JSON. Single-field changes go through Set, which copies, changes and saves.
 */
#include "data/records/data_daily_task.h"

#include "data/save/data_utils.h"
#include "server/sync/data_sync_utils.h"

// A failure is logged and gives an empty string.
std::string DataDailyTask::DailyDataToJson() {
    try {
        return dictModelDailyData.ToText(StorageDailyTaskKey());
    } catch (const std::exception& error) {
        DataUtils::LogException(error);
        return "";
    }
}

void DataDailyTask::LoadAllDatas(const std::string& intDatas, const std::string& floatDatas,
                                 const std::string& stringDatas) {
    DataManagerBase::LoadAllDatas(intDatas, floatDatas, stringDatas);
    dictModelDailyData.Drop();
}

// Errors are not caught here: one thrown while storing reaches the caller and skips the queuing.
void DataDailyTask::SaveDailyTaskState(const ModelDailyTaskData& record) {
    dictModelDailyData.Put(StorageDailyTaskKey(), record.Id, record);
    AddChangedData(record);
}

// Clears both the stored text and the records held in memory, so neither brings the old progress
// back.
void DataDailyTask::ClearAllData() {
    Prefs::SetString(StorageDailyTaskKey(), "");
    dictModelDailyData.Drop();
}

void DataDailyTask::AddChangedData(const ModelDailyTaskData& record) const {
    DataSyncUtils::AddChangedKey(StorageDailyTaskKey(), std::to_string(record.Id), ToJson(record));
}

void DataDailyTask::Set(int id, int ModelDailyTaskData::* field, int value) {
    ModelDailyTaskData record = GetDailyData(id);
    record.*field = value;
    SaveDailyTaskState(record);
}
