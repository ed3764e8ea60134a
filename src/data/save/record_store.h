/*
 * Gives a save category a map of records, read on first access and written back whole under the
 * category's own storage key.
 */
#pragma once

#include "data/save/data_manager_base.h"
#include "data/save/stored_records.h"
#include "engine/engine.h"

// A category of the save whose records lie under its bare prefix.
template <class Record, class Id = int>
class RecordStore : public DataManagerBase {
public:
    std::string GetStorageKey() const { return StorageKeyPrefix(); }
    std::string DictDataToJson() { return WriteJson(Records()); }

    void LoadAllDatas(const std::string& intDatas = {}, const std::string& floatDatas = {},
                      const std::string& stringDatas = {}) override {
        // The map dies after the base has loaded: references that records.Load gave out become
        // invalid, and edits not yet passed to SaveRecords are lost.
        DataManagerBase::LoadAllDatas(intDatas, floatDatas, stringDatas);
        records.Drop();
    }

protected:
    virtual OrderedMap<Id, Record>& Records() { return records.Load(GetStorageKey()); }
    void SaveRecords() { records.Save(GetStorageKey()); }

private:
    StoredRecords<Record, Id> records;
};
