#pragma once

#include "data/records/model_upgrade_data.h"
#include "data/save/data_manager_base.h"
#include "engine/engine.h"

// One restaurant's upgrade records, stored as one text under the prefix that the restaurant gives it.
class DataUpgrade : public DataManagerBase {
public:
    using Records = OrderedMap<int, ModelUpgradeData>;

    std::string StorageKeyPrefix() const override { return "upgr"; }
    // The key under which this restaurant's records are stored: "upgr_res4" for restaurant 4.
    std::string StorageUpgradeKey() const { return GetPrefix(); }
    // The category by which the sync layer knows this store: the same key.
    std::string GetStorageKey() const { return StorageUpgradeKey(); }

    // A copy, to be changed and saved. An item without a record is at level 1.
    ModelUpgradeData GetUpgradeData(int itemId);
    void SaveUpgradeData(const ModelUpgradeData& modelUpgradeData);
    void SetData(const ModelUpgradeData& modelUpgradeData) { SaveUpgradeData(modelUpgradeData); }
    void AddChangedData(const ModelUpgradeData& modelUpgradeData) const;
    // The cloud save's form, in which a record is an array.
    std::string UpgradeDataToJson();

    void ForceLoadDictUpgradeData() { LoadUpgradeData(); }
    // Replaces the records in memory, unless the text is empty or damaged.
    void LoadUpgradeDictData(const std::string& json);
    // These two do not load: they give null and 0 until something else has.
    const Records* GetDictModelUpgradeData() const { return dictModelUpgradeData ? &*dictModelUpgradeData : nullptr; }
    int CountAllUpgradeMade() const;

private:
    Records& LoadUpgradeData();
    void SaveUpgradeDatas();

    std::optional<Records> dictModelUpgradeData;
};
