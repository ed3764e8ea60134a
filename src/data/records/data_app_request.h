#pragma once

#include "data/save/record_store.h"
#include "engine/engine.h"

// The day on which a friend was last asked for lives.
struct ModelAppRequestData {
    std::string id;
    std::string time;
    FIELDS(id, time);
};

// The save category of life requests, by the friend's id on the social network.
class DataAppRequest : public RecordStore<ModelAppRequestData, std::string> {
public:
    std::string StorageKeyPrefix() const override { return "app_request_data"; }

    // A friend who was never asked gets a record without a time, which is not stored.
    ModelAppRequestData GetAppRequestData(const std::string& id);
    void SaveData(const ModelAppRequestData& record);
    void SetAppRequestData(const ModelAppRequestData& record);
    void AddChangedData(const ModelAppRequestData& record);
    const OrderedMap<std::string, ModelAppRequestData>& LoadData() { return Records(); }
    void SaveData() { SaveRecords(); }
};
