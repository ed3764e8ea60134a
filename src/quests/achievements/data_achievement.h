#pragma once

#include "data/save/record_store.h"
#include "engine/engine.h"

// The saved progress of one achievement.
struct ModelAchievementData {
    int Id = 0;
    int Score = 0;
    int Step = 0;  // How many steps were claimed.
    int ClaimStep = 0;
    int RecomentState = 0;  // The map has announced the steps below this one.
    FIELDS(Named("id", Id), Named("sc", Score), Named("st", Step), Named("cs", ClaimStep), Named("rm", RecomentState));
};

// The progress of every achievement, and the day markers of those that count by the day.
class DataAchievement : public RecordStore<ModelAchievementData> {
public:
    std::string StorageKeyPrefix() const override { return "achi"; }
    std::string GetAchievementStorageKey() const { return GetStorageKey(); }
    std::string AchievementDataToJson() { return DictDataToJson(); }

    // A copy; all zero for an achievement without progress.
    ModelAchievementData GetAchievementData(int id) { return Records().GetOr(id, {.Id = id}); }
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
};
