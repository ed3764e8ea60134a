/*
 * Writes a changed achievement record to the local store, then hands the same record on as a
 * changed key for sync.
 */
#include "quests/achievements/data_achievement.h"

#include "server/sync/data_sync_utils.h"

void DataAchievement::SaveAchievementState(const ModelAchievementData& record) {
    Records()[record.Id] = record;
    SaveRecords();
    AddChangedData(record);
}

void DataAchievement::AddChangedData(const ModelAchievementData& record) const {
    DataSyncUtils::AddChangedKey(GetStorageKey(), std::to_string(record.Id), ToJson(record));
}

void DataAchievement::Set(int id, int ModelAchievementData::* field, int value) {
    // Works on a copy, so the change counts only once it is saved; an id without progress gets its
    // first record here.
    ModelAchievementData record = GetAchievementData(id);
    record.*field = value;
    SaveAchievementState(record);
}
