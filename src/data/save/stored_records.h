#pragma once

#include "data/save/data_utils.h"
#include "engine/engine.h"

// The records that a store keeps beside its values: one JSON object under one preference key, by id, read on first use.
template <class Record, class Id = int>
class StoredRecords {
public:
    using Map = OrderedMap<Id, Record>;

    Map& Load(const std::string& key) {
        if (!records) records = DataUtils::ReadStored<Map>(key);
        return *records;
    }
    void Put(const std::string& key, const Id& id, const Record& record) {
        Load(key)[id] = record;
        Save(key);
    }
    void Save(const std::string& key) { Prefs::SetString(key, ToText(key)); }
    std::string ToText(const std::string& key) { return WriteJson(Load(key)); }
    // The next use reads the preferences again.
    void Drop() { records.reset(); }

private:
    std::optional<Map> records;
};
