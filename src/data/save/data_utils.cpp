/*
 * Hands the stores' changed and deleted keys to the cloud sync, and reads stored JSON without
 * letting a parse error reach the caller. Each change is filed under the storage key of its kind,
 * so an int and a text of the same name stay apart.
 */
#include "data/save/data_utils.h"

#include "data/save/data_manager_base.h"
#include "platform/crash_reports.h"
#include "server/sync/data_sync_utils.h"

// For a store with the prefix "tutorial", a changed int is filed under "tutorial_i".
void DataUtils::SetIntSync(const DataManagerBase& store, std::string_view key, int value) {
    DataSyncUtils::AddChangedKey(store.GetIntStorageKey(), key, value);
}

void DataUtils::SetFloatSync(const DataManagerBase& store, std::string_view key, float value) {
    DataSyncUtils::AddChangedKey(store.GetFloatStorageKey(), key, value);
}

void DataUtils::SetStringSync(const DataManagerBase& store, std::string_view key, std::string_view value) {
    DataSyncUtils::AddChangedKey(store.GetStringStorageKey(), key, value);
}

void DataUtils::DeleteIntSync(const DataManagerBase& store, std::string_view key) {
    DataSyncUtils::AddDeletedKey(store.GetIntStorageKey(), key);
}

void DataUtils::DeleteFloatSync(const DataManagerBase& store, std::string_view key) {
    DataSyncUtils::AddDeletedKey(store.GetFloatStorageKey(), key);
}

void DataUtils::DeleteStringSync(const DataManagerBase& store, std::string_view key) {
    DataSyncUtils::AddDeletedKey(store.GetStringStorageKey(), key);
}

void DataUtils::LogException(const std::exception& exception) {
    Log::Error(exception.what());
}

void DataUtils::LogException(std::string_view typeName, const std::exception& exception) {
    platform::CrashReports::Get().Report(exception.what());
    Log::Error(Format("{} : {}", typeName, exception.what()));
}

bool DataUtils::TryParseStored(std::string_view text, Field value) {
    try {
        // An empty text succeeds and leaves the value as the caller set it up.
        if (!text.empty()) ReadField(Json::Parse(text), value);
        return true;
    } catch (const std::exception& error) {
        LogException(error);
        return false;
    }
}

// The record under the key itself is left as it is; only a copy is made.
bool DataUtils::TryReadStored(const std::string& key, Field value) {
    const std::string text = Prefs::GetString(key);
    if (TryParseStored(text, value)) return true;
    for (int number = 1;; ++number) {
        const std::string aside = number == 1 ? key + ".unreadable" : Format("{}.unreadable-{}", key, number);
        // A copy is never written over a different one. If "a.unreadable" holds another text, the
        // next name tried is "a.unreadable-2". A name that already holds this same text is used
        // again, so reading one damaged record repeatedly does not pile up copies.
        if (Prefs::HasKey(aside) && Prefs::GetString(aside) != text) continue;
        Prefs::SetString(aside, text);
        Log::Error(Format("The record {} does not read, and is kept as {}", key, aside));
        return false;
    }
}
