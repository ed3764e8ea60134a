/*
 * Changes progress by copying an achievement's record, setting one field, storing the whole record
 * and then queuing it as JSON for the sync. Storage errors are logged here and do not reach the
 * caller.
 */
#include "data/records/data_achievement.h"

#include "data/save/data_utils.h"
#include "server/sync/data_sync_utils.h"

// An empty string means that the conversion failed.
std::string DataAchievement::AchievementDataToJson() {
    try {
        return dictModelAchievementData.ToText(StorageAchievementKey());
    } catch (const std::exception& error) {
        DataUtils::LogException(error);
        return "";
    }
}

void DataAchievement::LoadAllDatas(const std::string& intDatas, const std::string& floatDatas,
                                   const std::string& stringDatas) {
    DataManagerBase::LoadAllDatas(intDatas, floatDatas, stringDatas);
    dictModelAchievementData.Drop();
}

void DataAchievement::SaveAchievementState(const ModelAchievementData& record) {
    try {
        dictModelAchievementData.Put(StorageAchievementKey(), record.Id, record);
    } catch (const std::exception& error) {
        DataUtils::LogException(error);
        // A record that could not be stored is not queued either.
        return;
    }
    AddChangedData(record);
}

void DataAchievement::AddChangedData(const ModelAchievementData& record) const {
    DataSyncUtils::AddChangedKey(StorageAchievementKey(), std::to_string(record.Id), ToJson(record));
}

// The member pointer lets all single-field setters share this path: SetStep(7, 3) rewrites record
// 7 with only Step changed.
void DataAchievement::Set(int id, int ModelAchievementData::* field, int value) {
    ModelAchievementData record = GetAchievementData(id);
    record.*field = value;
    SaveAchievementState(record);
}
