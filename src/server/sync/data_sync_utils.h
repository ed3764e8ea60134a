#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"

struct StorageData;

// What has changed in the save since the last push, and the conversions between the save and the server's copy of it.
// A category is the storage key of one of the save's maps; a snapshot maps categories to their stored texts.
class DataSyncUtils {
public:
    static void AddChangedKey(std::string_view category, std::string_view key, Json value);
    // The record is written out only when it is pushed, so that later changes to it go along.
    template <class Record>
    static void AddChangedKey(std::string_view category, std::string_view key, const std::shared_ptr<Record>& record) {
        AddChange(category, key, [record] { return ::engine::ToJson(record); });
    }
    static void AddDeletedKey(std::string_view category, std::string_view key);
    static bool IsIgnoredKey(std::string_view category, std::string_view key);
    static bool IsNeedSync();
    static void ClearSyncDatas();

    // The change set dies with the run, so a stored mark says that the server lacks something. Finding the mark of an
    // earlier run asks for a push of the whole save.
    static void RecoverUnsentChanges();
    static void AcknowledgeChanges();

    // The payloads of a push: the change set, and the whole save.
    static std::string ToJsonLite();
    static std::string ToJson();
    // ToJson, followed by the decorations, which otherwise only travel as changes.
    static std::string ToJsonForPush();
    static std::vector<std::string> GetAllDatasCategory();

    // Whether the snapshot, and each map in it, is well formed.
    static bool IsReadableSnapshot(std::string_view snapshot);
    // Replaces the save, and resets the level's and the daily quests' state that the old one left; this lives with
    // the boot, in app/sync/.
    static void SaveData(std::string_view snapshot);
    // An upgrade map as the server keeps it, in the form that the store reads.
    static std::optional<std::string> GetUpgradeNewDataJson(std::string_view value);
    // Wipes the preferences, except those that belong to the device and the notes of claims, which belong to their
    // account.
    static void DeleteAllKeyWithIgnore();
    static void ReloadGameDatas();
    static void ResetGamePlayVars();

    static std::string ExportAllDataToJson();
    static void SaveImportData(std::string_view json);

    static bool IsServerDataHigher(std::string_view snapshot);
    static StorageData GetLocalStorageData();
    static StorageData GetServerStorageData(std::string_view snapshot, const std::optional<Json>& replyData);

    // The restaurant that the last save choice moved the player to; -1 once the map has shown it.
    static inline int sycnResId = 1;
    static inline const engine::FreshStart::Keep atLaunch{sycnResId};

private:
    // Returns false, and changes nothing, for a text that is no JSON object.
    static bool ReplacePreferences(std::string_view snapshot);
    static void AddChange(std::string_view category, std::string_view key, std::function<Json()> value);
};
