#pragma once

#include "data/save/record_store.h"
#include "engine/engine.h"

// The player's progress in one special event.
struct ModelDataEventFood {
    int event_id = 0;
    int level = 0;         // The highest level won.
    int atp = 0;           // 1 once the event has popped up by itself.
    std::vector<int> clg;  // The levels whose gift was claimed.
    std::vector<int> ulc;  // The levels whose card was revealed.
    FIELDS(event_id, level, atp, clg, ulc);
};

// The save category of special events, by event id.
class DataEventFood : public RecordStore<ModelDataEventFood> {
public:
    // Stored saves have this prefix and DataEventCollection's the wrong way round.
    std::string StorageKeyPrefix() const override { return "evt_collect"; }

    // An event without progress gets a new record, which is not stored.
    ModelDataEventFood GetModelData(int eventId);
    void SaveModelData(const ModelDataEventFood& record);

    int GetLevel(int eventId) { return GetModelData(eventId).level; }
    void SetLevel(int eventId, int level);
    bool IsClaimGiftLevel(int eventId, int level) { return Contains(GetModelData(eventId).clg, level); }
    void SetClaimGiftLevel(int eventId, int level) { AddLevel(eventId, &ModelDataEventFood::clg, level); }
    bool IsShowUnLockCard(int eventId, int level) { return Contains(GetModelData(eventId).ulc, level); }
    void SetUnLockCard(int eventId, int level) { AddLevel(eventId, &ModelDataEventFood::ulc, level); }

private:
    void AddLevel(int eventId, std::vector<int> ModelDataEventFood::* list, int level);
    void AddChangedData(const ModelDataEventFood& record) const;
};
