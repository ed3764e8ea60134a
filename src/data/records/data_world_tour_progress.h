#pragma once

#include "data/save/data_manager_base.h"
#include "engine/engine.h"

// The save category of the tour's stars, lives and timers. Its changes go to the tour's own sync.
class DataWorldTourProgress : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "world_tour_data"; }

    int TotalStars() { return GetInt("total_stars"); }
    void SetTotalStars(int stars) { SetInt("total_stars", stars); }
    // The first read stores a full set of lives.
    int TotalHearts();
    void SetTotalHearts(int hearts) { SetInt("hearts", hearts); }

protected:
    void SetIntSync(DataManagerBase& store, const std::string& key, int value) override;
    void SetFloatSync(DataManagerBase& store, const std::string& key, float value) override;
    void SetStringSync(DataManagerBase& store, const std::string& key, const std::string& value) override;
};
