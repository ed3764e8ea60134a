/*
 * Compares the server's copy of the save with the local one and sums up both for the choice
 * screen. IsServerDataHigher parses the snapshot and lets IsAhead go through the restaurants from
 * last to first, until one measure differs. GetLocalStorageData and GetServerStorageData fill the
 * same StorageData, one from the stores and one from the snapshot, and Completed gives both the
 * same defaults. Errors in the snapshot surface as JsonError and are caught in the public methods,
 * so the helpers may throw freely.
 */
#include "data/config/restaurant_catalogue.h"
#include "data/currency/data_currency.h"
#include "data/records/data_upgrade.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "platform/device.h"
#include "server/api/api_result_base.h"
#include "server/login/data_login_utils.h"
#include "server/sync/data_sync_utils.h"
#include "server/sync/storage_data.h"

namespace {

// Whether the server's copy is ahead; nothing while the two are level.
using Verdict = std::optional<bool>;

// What the comparison reads of a restaurant. A snapshot is not loaded into real stores, because reading a missing
// value from one writes its default to the save.
struct Progress {
    int unlock = 0;
    int lvl = 0;
    int stars = 0;
    int total_keys = 0;
    int pc = 0;
    FIELDS(unlock, lvl, stars, total_keys, pc);
};

struct Wallet {
    int pg = 0;
    FIELDS(pg);
};

// Throws for an entry that is not the text of such a record.
template <class Record>
std::optional<Record> ReadEntry(const Json& snapshot, const std::string& key) {
    const Json* entry = snapshot.Find(key);
    if (!entry) return std::nullopt;
    if (!entry->IsString()) throw JsonError(key + " is not a text");
    // An empty text counts as a missing entry, as it does when a snapshot is applied.
    if (entry->AsString().empty()) return std::nullopt;
    return ParseJson<Record>(entry->AsString());
}

std::optional<Progress> ServerProgress(const Json& snapshot, int restId) {
    return ReadEntry<Progress>(snapshot, Format("res{}_i", restId));
}

int ServerGems(const Json& snapshot) {
    // A snapshot without a wallet counts as 0 gems.
    return ReadEntry<Wallet>(snapshot, "cr_i").value_or(Wallet()).pg;
}

Verdict Compare(int server, int local) {
    return server == local ? Verdict() : Verdict(server > local);
}

Verdict CompareLevels(const Progress& server, DataRestaurant& local) {
    // The condition asks whether there is a verdict, not whether it is true. With 12 levels on the
    // server and 15 here the verdict is false, and it is returned without a look at stars or keys.
    if (const Verdict verdict = Compare(server.lvl, local.Levels())) return verdict;
    if (const Verdict verdict = Compare(server.stars, local.Stars())) return verdict;
    return Compare(server.total_keys, local.TotalKeys());
}

Verdict CompareUpgrades(const Json& snapshot, int restId, DataUpgrade& local) {
    DataUpgrade server;
    if (const auto records = ReadEntry<Json>(snapshot, Format("upgr_res{}", restId))) {
        // The server may hold upgrades as arrays, so they are brought into the store's form before
        // they are loaded. A map that cannot be converted is loaded as an empty text.
        server.LoadUpgradeDictData(DataSyncUtils::GetUpgradeNewDataJson(records->Write()).value_or(""));
    }
    local.ForceLoadDictUpgradeData();
    return Compare(server.CountAllUpgradeMade(), local.CountAllUpgradeMade());
}

bool IsAhead(const Json& snapshot) {
    // More gems on the server can tip the balance at the end, but fewer gems never count against
    // it.
    const bool serverHasMoreGems = ServerGems(snapshot) > DataManager::GetDataCurrency()->Gems();
    const std::vector<int> lastFirst(RestaurantCatalogue::ListIdMap.rbegin(), RestaurantCatalogue::ListIdMap.rend());

    // Unlocking outweighs everything else, so all restaurants are checked for it before any level
    // is compared. If the last one that differs is open on the server and locked here, the server
    // is ahead, however many levels were played elsewhere.
    for (const int id : lastFirst) {
        const auto server = ServerProgress(snapshot, id);
        if (server && server->unlock != DataManager::GetDataRes(id)->UnlockState()) return server->unlock == 1;
    }

    Verdict byCoins;
    for (const int id : lastFirst) {
        DataRestaurant& local = *DataManager::GetDataRes(id);
        const auto server = ServerProgress(snapshot, id);
        if (server) {
            // A locked restaurant has no say in levels, upgrades or coins.
            if (server->unlock == 0 || local.UnlockState() == 0) continue;
            if (const Verdict verdict = CompareLevels(*server, local)) return *verdict;
        }
        // Also reached when the server has no record of the restaurant; any upgrades made here
        // then count against its missing ones.
        if (const Verdict verdict = CompareUpgrades(snapshot, id, *local.dataUpgrade)) return *verdict;
        // Keeps the coins of the latest restaurant where they differ. They are only a last resort,
        // so the loop goes on looking for a difference in progress.
        if (!byCoins) byCoins = Compare(server ? server->pc : 0, local.Coins());
    }
    // Reached when progress is level. With 10 gems against 20 but 500 coins against 300, the
    // server is still ahead.
    return serverHasMoreGems || byCoins.value_or(false);
}

void Summarise(const Json& snapshot, StorageData& summary) {
    summary.playerGem = ServerGems(snapshot);
    for (const int id : RestaurantCatalogue::ListIdMap) {
        const auto server = ServerProgress(snapshot, id);
        // Later restaurants overwrite earlier ones, so the last open one is shown. The first
        // counts even when its record says locked: with 1 and 2 open and 3 locked, the summary is
        // of 2.
        if (!server || (server->unlock == 0 && id != RestaurantCatalogue::ListIdMap.front())) continue;
        summary.resId = id;
        summary.levelId = server->lvl;
        summary.coins = server->pc;
    }
}

StorageData Completed(StorageData summary) {
    if (summary.levelId == 0) summary.levelId = 1;
    if (summary.resId == 0) summary.resId = 1;
    summary.resName = RestaurantCatalogue::GetRestaurantName(summary.resId);
    return summary;
}

}  // namespace

bool DataSyncUtils::IsServerDataHigher(std::string_view snapshot) {
    if (snapshot.empty()) return false;
    try {
        const Json entries = ParseJsonObject(snapshot);
        // An empty object holds no save and must not win over the local one.
        return entries.Size() > 0 && IsAhead(entries);
    } catch (const JsonError& error) {
        Log::Error(Format("IsServerDataHigher : {}", error.what()));
        return false;
    }
}

StorageData DataSyncUtils::GetLocalStorageData() {
    const int restId = DataManager::GetNewestResIdByOrder();
    StorageData summary = Completed({.deviceName = platform::Device::Get().Info().name,
                                     .lastTimeSync = DataLoginUtils::SyncLastTime(),
                                     .playerGem = DataManager::GetDataCurrency()->Gems(),
                                     .levelId = DataManager::GetRestaurantLevels(restId),
                                     .resId = restId});
    // Read after Completed, so that the coins belong to the restaurant shown, even where the id 0
    // was replaced by 1.
    summary.coins = DataManager::GetRestaurantCoins(summary.resId);
    return summary;
}

StorageData DataSyncUtils::GetServerStorageData(std::string_view snapshot, const std::optional<Json>& replyData) {
    // Declared outside the try, so that what was read before an error is still shown. An
    // unreadable "other_info", for example, costs the device name and the time, but not gems and
    // level.
    StorageData summary;
    try {
        Summarise(ParseJsonObject(snapshot), summary);
        const Json reply = replyData.value_or(Json());
        if (const std::string other = JsonText(reply["other_info"]); !other.empty()) {
            summary.deviceName = JsonText(ParseJsonObject(other)["device_name"]);
        }
        summary.lastTimeSync = JsonText(reply["last_time_sync"]);
    } catch (const JsonError& error) {
        Log::Warning(Format("GetServerStorageData : {}", error.what()));
    }
    return Completed(summary);
}
