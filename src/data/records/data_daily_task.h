#pragma once

#include "data/save/data_manager_base.h"
#include "data/save/stored_records.h"
#include "engine/engine.h"

// The saved progress of one daily task.
struct ModelDailyTaskData {
    int Id = 0;
    int Score = 0;
    int IsClaim = 0;
    int Recoment = 0;  // 1: the map has announced it.
    FIELDS(Named("id", Id), Named("sc", Score), Named("ic", IsClaim), Named("ir", Recoment));
};

// Today's tasks and their progress, which stay on the device.
class DataDailyTask : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "daily_task"; }
    void SetPrefix(const std::string&) override {}
    std::string StorageDailyTaskKey() const { return StorageKeyPrefix() + "_data"; }
    std::string GetDailyStorageKey() const { return StorageDailyTaskKey(); }
    std::string DailyDataToJson();
    void LoadAllDatas(const std::string& intDatas = {}, const std::string& floatDatas = {},
                      const std::string& stringDatas = {}) override;

    // A copy; all zero for a task without progress.
    ModelDailyTaskData GetDailyData(int id) {
        return dictModelDailyData.Load(StorageDailyTaskKey()).GetOr(id, {.Id = id});
    }
    void AddScore(int id, int score) { SetScore(id, GetDailyData(id).Score + score); }
    void SetScore(int id, int score) { Set(id, &ModelDailyTaskData::Score, score); }
    void SetRecoment(int id, int recomentID) { Set(id, &ModelDailyTaskData::Recoment, recomentID); }
    void SetClaim(int id, int value) { Set(id, &ModelDailyTaskData::IsClaim, value); }
    void SetData(const ModelDailyTaskData& record) { SaveDailyTaskState(record); }
    void SaveDailyTaskState(const ModelDailyTaskData& record);
    // Forgets the records and keeps the day markers.
    void ClearAllData();
    void AddChangedData(const ModelDailyTaskData& record) const;

private:
    void Set(int id, int ModelDailyTaskData::* field, int value);

    StoredRecords<ModelDailyTaskData> dictModelDailyData;
};
