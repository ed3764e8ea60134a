#pragma once

#include "data/save/record_store.h"
#include "engine/engine.h"

// How many tiers of each of a restaurant's three tour levels were won.
struct WorldTourUserRestData {
    int rest_id = 0;
    int lvl1 = 0;
    int lvl2 = 0;
    int lvl3 = 0;
    FIELDS(rest_id, lvl1, lvl2, lvl3);
};

// The shapes of a player's whole tour and of one of its levels, as the server may describe them; the stores keep the
// restaurant records themselves.
struct WorldTourUserData {
    std::vector<WorldTourUserRestData> rest_data;
    FIELDS(rest_data);
};

struct WorldTourUserLevelData {
    int lvl = 0;
    int stage = 0;
    FIELDS(lvl, stage);
};

// The save category of the tour's levels, by restaurant id. Its changes go to the tour's own sync.
class DataWorldTour : public RecordStore<WorldTourUserRestData> {
public:
    std::string StorageKeyPrefix() const override { return "world_tour"; }

    // A restaurant without progress gets a new record, which is not stored.
    WorldTourUserRestData GetModelData(int restId) { return Records().GetOr(restId, {.rest_id = restId}); }
    void SetModelData(const WorldTourUserRestData& record);
    int GetLevelStage(int restId, int lvl);
    void SetLevelStage(int restId, int lvl, int stage);

private:
    void AddChangedData(const WorldTourUserRestData& record) const;
};
