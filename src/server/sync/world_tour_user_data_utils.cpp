/*
 * Collects the tour's edits in one static change set, turns that set or the whole stores into JSON
 * text, and keeps a saved flag for a forced push. An edit enters through AddChangedKey, which also
 * asks for a sync. NeedPushData then tells that something waits, GetDataByCateDictChanged gives
 * the text of one category, and clearing the set ends the round.
 */
#include "server/sync/world_tour_user_data_utils.h"

#include "data/records/data_world_tour.h"
#include "data/records/data_world_tour_progress.h"
#include "data/save/data_manager.h"
#include "data/save/data_utils.h"

namespace {

// Any key that is not one of the three progress keys falls through to the main tour data, so a new
// category needs its own branch here.
std::string StoreText(const std::string& category) {
    const DataModel& model = DataManager::GetDataModel();
    DataWorldTourProgress& progress = *model.dataWorldTourProgress;
    if (category == progress.GetIntStorageKey()) return progress.IntValuesToJson();
    if (category == progress.GetFloatStorageKey()) return progress.FloatValuesToJson();
    if (category == progress.GetStringStorageKey()) return progress.StringValuesToJson();
    return model.dataWorldTour->DictDataToJson();
}

std::string EntryJson(const Json& dict, const std::string& category) {
    // A missing category and a JSON null both read as an empty object.
    const Json* entry = dict.Find(category);
    if (!entry || entry->IsNull()) return "{}";
    const std::string text = entry->Write();
    return text.empty() ? "{}" : text;
}

}  // namespace

void WorldTourUserDataUtils::AddChangedKey(const std::string& category, const std::string& key, const Json& value) {
    if (!dictDataSync.IsObject()) dictDataSync = Json::MakeObject();
    // A later change to the same key replaces the earlier one: "a" set to 1 and then to 2 leaves
    // {"ch": {"a": 2}}.
    dictDataSync[category]["ch"][key] = value;
    if (scheduleSync) scheduleSync();
}

bool WorldTourUserDataUtils::NeedPushData() {
    return dictDataSync.Size() > 0;
}

void WorldTourUserDataUtils::ClearDictDataChanged() {
    dictDataSync = Json::MakeObject();
}

void WorldTourUserDataUtils::ResetDictSyncData() {
    dictDataSync = Json::MakeObject();
}

void WorldTourUserDataUtils::SetNeedRetryPush() {
    DataUtils::SetInt(kNeedForcePush, 1);
}

void WorldTourUserDataUtils::ResetNeedRetryPush() {
    DataUtils::SetInt(kNeedForcePush, 0);
}

bool WorldTourUserDataUtils::NeedPushAllData() {
    return DataUtils::GetInt(kNeedForcePush, 0) == 1;
}

const std::vector<std::string>& WorldTourUserDataUtils::GetListDataCategory() {
    static const std::vector<std::string> categories{"world_tour", "world_tour_data_i", "world_tour_data_f",
                                                     "world_tour_data_s"};
    return categories;
}

Json WorldTourUserDataUtils::GetAllDataDict() {
    Json dict = Json::MakeObject();
    // Here "ch" holds a store's JSON as one string, while in the change set it holds an object of
    // single keys.
    for (const std::string& category : GetListDataCategory()) dict[category]["ch"] = StoreText(category);
    return dict;
}

std::string WorldTourUserDataUtils::GetJsonDataByKey(const Json& dict, const std::string& category) {
    return EntryJson(dict, category);
}

std::string WorldTourUserDataUtils::GetDataByCateDictChanged(const std::string& category) {
    return EntryJson(dictDataSync, category);
}
