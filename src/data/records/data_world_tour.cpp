/*
 * Keeps the stages of a restaurant's three levels in one record, which is copied, changed and put
 * back whole. Every change passes through SetModelData, which reports it to the tour's sync and
 * stores the category.
 */
#include "data/records/data_world_tour.h"

#include "server/sync/world_tour_user_data_utils.h"

namespace {

// Any level other than 1 and 2 lands on lvl3, so the range has to be checked before the call.
int& StageOf(WorldTourUserRestData& record, int lvl) {
    if (lvl == 1) return record.lvl1;
    return lvl == 2 ? record.lvl2 : record.lvl3;
}

}  // namespace

void DataWorldTour::SetModelData(const WorldTourUserRestData& record) {
    Records()[record.rest_id] = record;
    AddChangedData(record);
    SaveRecords();
}

int DataWorldTour::GetLevelStage(int restId, int lvl) {
    WorldTourUserRestData record = GetModelData(restId);
    // Level 4 reads as 0 here and not as the stage of level 3.
    return lvl >= 1 && lvl <= 3 ? StageOf(record, lvl) : 0;
}

void DataWorldTour::SetLevelStage(int restId, int lvl, int stage) {
    WorldTourUserRestData record = GetModelData(restId);
    StageOf(record, lvl) = stage;
    SetModelData(record);
}

void DataWorldTour::AddChangedData(const WorldTourUserRestData& record) const {
    WorldTourUserDataUtils::AddChangedKey(GetStorageKey(), std::to_string(record.rest_id), ToJson(record));
}
