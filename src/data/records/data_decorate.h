#pragma once

#include "data/save/data_manager_base.h"
#include "data/save/stored_records.h"
#include "engine/engine.h"

// One bought level of a decoration.
struct ModelDecorateSubData {
    int level = 0;
    std::string time;
    int eff = 0;
    FIELDS(level, time, eff);
};

// The saved state of one decoration.
struct ModelDecorateData {
    int id = 0;
    std::vector<ModelDecorateSubData> datas;
    int use = 0;
    FIELDS(id, datas, use);

    // Replaces the entry of the same level, or appends.
    void SetSubData(const ModelDecorateSubData& subData);
};

// One restaurant's decoration records, stored as one text under the prefix that the restaurant gives it.
class DataDecorate : public DataManagerBase {
public:
    using Records = OrderedMap<int, ModelDecorateData>;

    // As the upgrades' store: its own three maps are shared by all restaurants and hold nothing.
    std::string StorageKeyPrefix() const override { return "upgr"; }
    std::string GetStorageKey() const { return GetPrefix(); }

    // A copy, to be changed and saved.
    ModelDecorateData GetDecorateData(int itemId);
    // Both store the record and queue it for the cloud; they differ only in the order of the two.
    void SetDecorateData(const ModelDecorateData& record);
    void SaveData(const ModelDecorateData& record);
    void SaveData() { dictModelDecorData.Save(GetStorageKey()); }
    Records& LoadData() { return dictModelDecorData.Load(GetStorageKey()); }
    void AddChangedData(const ModelDecorateData& record) const;
    std::string UpgradeDataToJson() { return dictModelDecorData.ToText(GetStorageKey()); }

private:
    StoredRecords<ModelDecorateData> dictModelDecorData;
};

// A decoration placed in the restaurant, and when. Nothing places one yet.
struct ModelDecoration {
    int itemId = 0;
    std::string time;
    FIELDS(itemId, time);
};
