#pragma once

#include "data/save/data_manager_base.h"
#include "data/save/stored_records.h"
#include "engine/engine.h"

// The saved progress of one achievement.
struct ModelAchievementData {
    int Id = 0;
    int Score = 0;
    int Step = 0;  // How many steps were claimed, which is also the index of the current one.
    int ClaimStep = 0;
    int RecomentState = 0;  // The map has announced the steps below this one.
    FIELDS(Named("id", Id), Named("sc", Score), Named("st", Step), Named("cs", ClaimStep), Named("rm", RecomentState));
};

// The progress of every achievement, by id, and the day markers of those that count by the day. Every change goes to
// the cloud save as the whole record.
class DataAchievement : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "achi"; }
    void SetPrefix(const std::string&) override {}
    std::string StorageAchievementKey() const { return StorageKeyPrefix(); }
    std::string GetAchievementStorageKey() const { return StorageAchievementKey(); }
    std::string AchievementDataToJson();
    void LoadAllDatas(const std::string& intDatas = {}, const std::string& floatDatas = {},
                      const std::string& stringDatas = {}) override;

    // A copy; all zero for an achievement without progress, which stays without.
    ModelAchievementData GetAchievementData(int id) {
        return dictModelAchievementData.Load(StorageAchievementKey()).GetOr(id, {.Id = id});
    }
    void AddScore(int id, int score) { SetScore(id, GetAchievementData(id).Score + score); }
    void SetScore(int id, int score) { Set(id, &ModelAchievementData::Score, score); }
    void AddStep(int id) { SetStep(id, GetAchievementData(id).Step + 1); }
    void SetStep(int id, int step) { Set(id, &ModelAchievementData::Step, step); }
    void SetClaimStep(int id, int claimStep) { Set(id, &ModelAchievementData::ClaimStep, claimStep); }
    void SetRecoment(int id, int recomentStep) { Set(id, &ModelAchievementData::RecomentState, recomentStep); }
    void SetData(const ModelAchievementData& record) { SaveAchievementState(record); }
    void SaveAchievementState(const ModelAchievementData& record);
    void AddChangedData(const ModelAchievementData& record) const;

private:
    void Set(int id, int ModelAchievementData::* field, int value);

    StoredRecords<ModelAchievementData> dictModelAchievementData;
};
