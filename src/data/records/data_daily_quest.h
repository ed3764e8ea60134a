#pragma once

#include "data/records/daily_quest_model.h"
#include "data/save/record_store.h"
#include "engine/engine.h"

// The progress of the active daily quests, and the weekly chest's values.
class DataDailyQuest : public RecordStore<DailyQuestModel> {
public:
    // The category never moves, whatever prefix it is given.
    std::string StorageKeyPrefix() const override { return StorageDailyQuestKey(); }
    std::string StorageDailyQuestKey() const { return "dl_quest"; }

    // A copy, to be changed and saved; a fresh one for a quest without a record.
    DailyQuestModel GetModelData(int id) { return Records().GetOr(id, {.id = id, .ck_time = 1}); }
    void SaveModelState(const DailyQuestModel& record);
    void ClearModelData(int id);
    void AddChangedData(const DailyQuestModel& record) const;
};
