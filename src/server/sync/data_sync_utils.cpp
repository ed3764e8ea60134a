/*
 * Records what changes in the save between pushes and writes it as the payload of a small push.
 * Changes enter through BeginChange, which also keeps a stored mark, so that a run that ends with
 * unsent changes leaves a trace for the next one. ToJsonLite has to read the change set before
 * ClearSyncDatas empties it. AcknowledgeChanges lifts the mark once the server has everything, and
 * RecoverUnsentChanges turns an earlier run's mark into a demand for the whole save. The first set
 * of ignored keys also decides what a wipe spares.
 */
#include "server/sync/data_sync_utils.h"

#include "data/save/data_utils.h"
#include "engine/core/fresh_start.h"
#include "server/login/data_login_utils.h"
#include "server/sync/account_notes.h"

namespace {

constexpr const char* kUnsentMark = "SyncUnsentChanges";

// What belongs to the device: it is never recorded as a change, and it survives a logout or a pull.
const std::set<std::string_view> dictIgnoredKey = {"KeyTerm",
                                                   "SyncUserId",
                                                   "SyncLoginType",
                                                   "SyncForceLastDeviceId",
                                                   "SyncAllDatas",
                                                   "fb_friends_count",
                                                   "need_retry_push_profile_data",
                                                   "need_force_push_world_tour",
                                                   "SHOW_IOS_14_POPUP",
                                                   "IOS_REQUEST_ADS_TRACKING",
                                                   "IOS_REQUEST_ADS_TRACKING_ACCEPT",
                                                   "IsBn",
                                                   "PLAYER_SESSION_COUNT",
                                                   "key_downloaded_i",
                                                   "remote_api_config",
                                                   "country",
                                                   "countryCode",
                                                   "social_s",
                                                   "social_i",
                                                   "SyncUserName",
                                                   "SyncDeviceId",
                                                   "SyncLastTime",
                                                   "onesignal_token",
                                                   "onesignal_user_id",
                                                   "SyncFullName",
                                                   "player_referal_code",
                                                   "invited_by_refcode",
                                                   "CustomerNew",
                                                   "player_time_offset",
                                                   "evtpopup_data_i",
                                                   "evtpopup_data_s",
                                                   "evtpopup_data_f",
                                                   "system_boot_time",
                                                   "server_time",
                                                   "team_quest_score_json",
                                                   "fb_email",
                                                   "update_reward_version",
                                                   "UserSegment",
                                                   "FirebaseAppInstanceId",
                                                   "gc_mail_claimed",
                                                   "Token",
                                                   "RefreshToken",
                                                   "kr_scores"};
// These are not recorded either, but they go with the save.
const std::set<std::string_view> dictIgnoredKeySync = {"daily_task_s", "daily_task_i", "daily_task_data",
                                                       "daily_task_f", "app_request_data"};

// A key is in at most one of the two.
struct CategoryChanges {
    // Once set, this and the list below stay set even when emptied, and are then written as an
    // empty "ch" or "del".
    std::optional<OrderedMap<std::string, std::function<Json()>>> written;
    std::optional<std::vector<std::string>> deleted;
    // Whether the first deletion came before any write, which decides whether "del" or "ch" is put
    // into the text first.
    bool deletedFirst = false;

    Json Write() const {
        Json changes = Json::MakeObject();
        // Only takes the first place for "del". The flag is set together with the list, so the
        // list replaces the null below.
        if (deletedFirst) changes["del"] = nullptr;
        if (written) {
            Json& values = changes["ch"] = Json::MakeObject();
            for (const auto& [key, value] : *written) values[key] = value();
        }
        if (deleted) changes["del"] = ToJson(*deleted);
        return changes;
    }
};

OrderedMap<std::string, CategoryChanges> dictDataSync;
// True once the stored mark is this run's own, or an earlier run's that has already led to a
// demand for the whole save.
bool markIsOfThisRun = false;
const FreshStart::Keep atLaunch{dictDataSync, markIsOfThisRun};

CategoryChanges& BeginChange(std::string_view category) {
    // Has to come first: once markIsOfThisRun is true, a mark left by an earlier run would no
    // longer be noticed.
    DataSyncUtils::RecoverUnsentChanges();
    // The store is asked each time, because DeleteAllKeyWithIgnore wipes the mark while
    // markIsOfThisRun stays true.
    if (!Prefs::GetBool(kUnsentMark)) Prefs::SetBool(kUnsentMark, true);
    markIsOfThisRun = true;
    return dictDataSync[std::string(category)];
}

}  // namespace

// A category names a whole map, a key one value in it. The first set is matched against both, the
// second against the category alone, so "daily_task_s" is ignored as a map but not as a key within
// another map.
bool DataSyncUtils::IsIgnoredKey(std::string_view category, std::string_view key) {
    return dictIgnoredKey.contains(category) || dictIgnoredKey.contains(key) || dictIgnoredKeySync.contains(category);
}

void DataSyncUtils::AddChangedKey(std::string_view category, std::string_view key, Json value) {
    AddChange(category, key, [value = std::move(value)] { return value; });
}

void DataSyncUtils::AddChange(std::string_view category, std::string_view key, std::function<Json()> value) {
    if (IsIgnoredKey(category, key)) return;
    CategoryChanges& changes = BeginChange(category);
    if (!changes.written) changes.written.emplace();
    (*changes.written)[std::string(key)] = std::move(value);
    // Deleting "a" and then writing it leaves "a" in "ch" and an empty "del".
    if (changes.deleted) std::erase(*changes.deleted, key);
}

void DataSyncUtils::AddDeletedKey(std::string_view category, std::string_view key) {
    if (IsIgnoredKey(category, key)) return;
    CategoryChanges& changes = BeginChange(category);
    if (!changes.deleted) {
        changes.deleted.emplace();
        // Settled by the first deletion of the category; later writes and deletions leave it as it
        // is.
        changes.deletedFirst = !changes.written;
    }
    if (!Contains(*changes.deleted, key)) changes.deleted->emplace_back(key);
    if (changes.written) changes.written->erase(std::string(key));
}

bool DataSyncUtils::IsNeedSync() {
    return !dictDataSync.empty();
}

void DataSyncUtils::ClearSyncDatas() {
    dictDataSync.clear();
}

void DataSyncUtils::RecoverUnsentChanges() {
    // The demand is made once: after it, the flag ends further calls here until the mark is
    // acknowledged.
    if (markIsOfThisRun || !Prefs::GetBool(kUnsentMark)) return;
    markIsOfThisRun = true;
    DataLoginUtils::SetSyncAllDatas(1);
}

void DataSyncUtils::AcknowledgeChanges() {
    Prefs::DeleteKey(kUnsentMark);
    // The next change sets the mark and this flag together again, so the run does not take its own
    // mark for an older one.
    markIsOfThisRun = false;
}

std::string DataSyncUtils::ToJsonLite() {
    try {
        Json payload = Json::MakeObject();
        for (const auto& [category, changes] : dictDataSync) {
            // The changes of a category go in as a JSON text, not as a nested object: with pg
            // changed to 5 in cr_i, the text under "cr_i" is {"ch":{"pg":5}}.
            if (!category.empty()) payload[category] = changes.Write().Write();
        }
        return payload.Write();
    } catch (const std::exception& error) {
        DataUtils::LogException(error);
        return {};
    }
}

void DataSyncUtils::DeleteAllKeyWithIgnore() {
    for (const std::string& key : Prefs::Keys()) {
        // The second set is not asked here, so the daily task maps are wiped with the rest of the
        // save.
        if (!dictIgnoredKey.contains(key) && !AccountNotes::IsNote(key)) Prefs::DeleteKey(key);
    }
    Log::Info("delete all key");
}
