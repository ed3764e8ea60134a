#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

// The tour's own change set, which goes to the server apart from the rest of the save:
// {category: {"ch": {key: value}}} over the four storage keys of the tour.
class WorldTourUserDataUtils {
public:
    static constexpr const char* kNeedForcePush = "need_force_push_world_tour";

    static void AddChangedKey(const std::string& category, const std::string& key, const Json& value);
    static bool NeedPushData();
    static void ClearDictDataChanged();
    static void ResetDictSyncData();
    static void SetNeedRetryPush();
    static void ResetNeedRetryPush();
    static bool NeedPushAllData();
    static const std::vector<std::string>& GetListDataCategory();
    // Every category with {"ch": the store's whole JSON text}.
    static Json GetAllDataDict();
    // The entry's JSON, or "{}" when it is missing or empty.
    static std::string GetJsonDataByKey(const Json& dict, const std::string& category);
    static std::string GetDataByCateDictChanged(const std::string& category);
    static const Json& DictDataSync() { return dictDataSync; }

    // Starts the tour's sync after a change. The tour's data manager sets it as it is made, and it asks for the
    // manager when it is called, so that one that is gone starts nothing.
    static inline Action scheduleSync;

private:
    static inline Json dictDataSync = Json::MakeObject();
    static inline const engine::FreshStart::Keep atLaunch{scheduleSync, dictDataSync};
};
