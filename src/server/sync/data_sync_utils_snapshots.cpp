/*
 * Turns the whole save into one JSON text and puts such a text back into the preferences.
 * SharedCategories and WholeSave gather pairs of storage key and stored text, which the payload
 * and export methods wrap in their own forms. On the way back, ReplacePreferences parses the
 * snapshot, wipes the old save and writes the entries, passing upgrade maps through
 * GetUpgradeNewDataJson. That writes only preferences; ReloadGameDatas is the separate step that
 * has the stores load. IsReadableSnapshot changes nothing, so it can be asked before a snapshot is
 * applied.
 */
#include "content/bundles/asset_bundle_game_play.h"
#include "data/config/restaurant_catalogue.h"
#include "data/records/model_upgrade_data.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "server/api/api_result_base.h"
#include "server/sync/data_sync_utils.h"

namespace {

// Storage keys with their stored texts.
using Categories = std::vector<std::pair<std::string, std::string>>;

// The restaurant's id follows, as in upgr_res3. WholeSave builds keys with it and
// ReplacePreferences recognises upgrade maps by it; CompareUpgrades spells out the same key.
constexpr std::string_view kUpgradePrefix = "upgr_res";
// The stores whose records, which lie under the bare prefix, are part of the whole save.
constexpr std::array<std::string_view, 4> kRecordStores = {"achi", "evt_food", "dl_quest", "evt_collect"};

bool IsJsonObject(std::string_view text) {
    try {
        return Json::Parse(text).IsObject();
    } catch (const JsonError&) {
        return false;
    }
}

// A damaged text is the empty map to its store, and must not make the server refuse every push.
void AddRecords(Categories& categories, const std::string& key) {
    const std::string text = Prefs::GetString(key);
    categories.emplace_back(key, IsJsonObject(text) ? text : "{}");
}

void AddMaps(Categories& categories, DataManagerBase& store) {
    categories.emplace_back(store.GetIntStorageKey(), store.IntValuesToJson());
    categories.emplace_back(store.GetFloatStorageKey(), store.FloatValuesToJson());
    categories.emplace_back(store.GetStringStorageKey(), store.StringValuesToJson());
}

Categories SharedCategories() {
    Categories categories;
    for (const auto& store : DataManager::GetDataModel().listDatas) {
        // These stores add a fourth category: "achi", for example, goes along under its bare
        // prefix beside its three maps.
        if (Contains(kRecordStores, store->StorageKeyPrefix())) AddRecords(categories, store->StorageKeyPrefix());
        categories.emplace_back(store->GetIntStorageKey(), store->IntValuesToJson());
        categories.emplace_back(store->GetStringStorageKey(), store->StringValuesToJson());
        categories.emplace_back(store->GetFloatStorageKey(), store->FloatValuesToJson());
    }
    return categories;
}

// Each restaurant adds seven categories: three maps of its own, its upgrade records and three maps
// of its level stages. The maps are asked of the stores, while the upgrades are read from the
// preferences.
Categories WholeSave() {
    Categories categories = SharedCategories();
    for (const int id : RestaurantCatalogue::ListIdMap) {
        DataRestaurant& restaurant = *DataManager::GetDataRes(id);
        AddMaps(categories, restaurant);
        AddRecords(categories, Format("{}{}", kUpgradePrefix, id));
        AddMaps(categories, *restaurant.dataLevelStage);
    }
    return categories;
}

std::string WholeSavePayload(const Categories& categories) {
    Json payload = Json::MakeObject();
    // Here "ch" holds the stored text as it is, whereas a change set makes a text of the whole
    // category, "ch" included.
    for (const auto& [key, text] : categories) payload[key] = {{"ch", text}};
    return payload.Write();
}

// A record is an object, or the array that a change set carries. One with too few elements is skipped.
std::optional<ModelUpgradeData> ReadUpgrade(const Json& value) {
    const Json record = Json::Parse(JsonText(value));
    if (record.IsObject()) return FromJson<ModelUpgradeData>(record);
    if (!record.IsArray()) throw JsonError("An upgrade is neither an object nor an array");

    std::vector<Json> items = record.Items();
    // The first four elements are required, and a shorter array would be read past its end below.
    if (items.size() < 4) return std::nullopt;
    // Pads the optional last three with nulls, which the flags read as 0. So [12,2,5,0] becomes id
    // 12, lvl 2, eff 5 and effgp 0, with claimdv and forcedv 0.
    items.resize(7);
    const auto flag = [](const Json& item) { return item.IsNull() ? 0 : item.AsInt(); };
    return ModelUpgradeData{.id = items[0].AsInt(),
                            .lvl = items[1].AsInt(),
                            .eff = items[2].AsInt(),
                            .effgp = items[3].AsInt(),
                            .timedv = JsonText(items[4]),
                            .claimdv = flag(items[5]),
                            .forcedv = flag(items[6])};
}

// Whether a store could read what the snapshot holds for it. Otherwise it would start empty.
bool IsReadableEntry(const Json::Member& entry) {
    const auto& [key, value] = entry;
    const std::string text = JsonText(value);
    try {
        // ReplacePreferences skips empty texts, so they do no harm in a snapshot.
        if (text.empty()) return true;
        // The ending of the key tells the type of the map's values. Parsing serves only to throw
        // on a mismatch, and the result is dropped.
        if (key.ends_with("_i")) ParseJson<std::map<std::string, int>>(text);
        if (key.ends_with("_f")) ParseJson<std::map<std::string, float>>(text);
        if (key.ends_with("_s")) ParseJson<std::map<std::string, std::string>>(text);
        return !Contains(kRecordStores, key) || IsJsonObject(text);
    } catch (const JsonError&) {
        return false;
    }
}

}  // namespace

std::string DataSyncUtils::ToJson() {
    return WholeSavePayload(WholeSave());
}

std::string DataSyncUtils::ToJsonForPush() {
    Categories categories = WholeSave();
    for (const int id : RestaurantCatalogue::ListIdMap) {
        // Without the check, AddRecords would send an empty map for every restaurant that has no
        // decorations stored.
        if (const std::string key = Format("decor_res{}", id); Prefs::HasKey(key)) AddRecords(categories, key);
    }
    return WholeSavePayload(categories);
}

std::vector<std::string> DataSyncUtils::GetAllDatasCategory() {
    std::vector<std::string> keys;
    // Taken from the save itself, so the list matches the categories of ToJson; the decorations of
    // ToJsonForPush are not among them.
    for (const auto& category : WholeSave()) keys.push_back(category.first);
    return keys;
}

bool DataSyncUtils::IsReadableSnapshot(std::string_view snapshot) {
    // The second parse cannot throw, since it runs only after the first has succeeded.
    return IsJsonObject(snapshot) && AllOf(Json::Parse(snapshot).Members(), IsReadableEntry);
}

bool DataSyncUtils::ReplacePreferences(std::string_view snapshot) {
    Json entries;
    try {
        // Parsed before anything is wiped, so an unreadable text leaves the present save as it
        // was.
        entries = ParseJsonObject(snapshot);
    } catch (const JsonError& error) {
        Log::Error(Format("The save to apply cannot be read: {}", error.what()));
        return false;
    }
    DataSyncUtils::DeleteAllKeyWithIgnore();
    for (const auto& [key, value] : entries.Members()) {
        std::string text = JsonText(value);
        // An upgrade map that cannot be converted becomes empty and is not written; as the wipe
        // has removed the old one, the key is then absent.
        if (key.starts_with(kUpgradePrefix)) text = DataSyncUtils::GetUpgradeNewDataJson(text).value_or("");
        if (!key.empty() && !text.empty()) Prefs::SetString(key, text);
    }
    return true;
}

std::optional<std::string> DataSyncUtils::GetUpgradeNewDataJson(std::string_view value) {
    try {
        const Json records = ParseJsonObject(value);
        OrderedMap<int, ModelUpgradeData> upgrades;
        for (const auto& member : records.Members()) {
            // The result is keyed by the id inside the record, not by the member's name, and the
            // last of two records with one id stays. A record that is too short is left out, but
            // one that cannot be read gives up the whole map.
            if (const auto upgrade = ReadUpgrade(member.second)) upgrades[upgrade->id] = *upgrade;
        }
        return WriteJson(upgrades);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void DataSyncUtils::ReloadGameDatas() {
    DataManager::GetDataModel().LoadAllDatas();
    AssetBundleGamePlay::SetKeyUnlockRes1();
}

std::string DataSyncUtils::ExportAllDataToJson() {
    Categories categories = SharedCategories();
    for (const int id : RestaurantCatalogue::ListIdMap) AddMaps(categories, *DataManager::GetDataRes(id));
    Json exported = Json::MakeObject();
    // Keys map straight to their texts, without "ch", which is the form that ReplacePreferences
    // reads.
    for (const auto& [key, text] : categories) exported[key] = text;
    return exported.Write();
}

void DataSyncUtils::SaveImportData(std::string_view json) {
    ReplacePreferences(json);
}
