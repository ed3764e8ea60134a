/*
 * Keeps one restaurant's item records in memory, loading them on first use, and writes all of them
 * back as one text after a change. A changed record also goes to the sync layer as an array row,
 * the same row that the cloud form uses.
 */
#include "data/records/data_upgrade.h"

#include "data/save/data_utils.h"
#include "server/sync/data_sync_utils.h"

namespace {

Json DeliveryTime(const ModelUpgradeData& record) {
    // No delivery is written as null, not as empty text, both in the rows and in the stored text.
    return record.timedv.empty() ? Json() : Json(record.timedv);
}

Json SyncRow(const ModelUpgradeData& record) {
    // Values in a row are known by position alone, so their order is part of the format.
    return Json::MakeArray(
        {record.id, record.lvl, record.eff, record.effgp, DeliveryTime(record), record.claimdv, record.forcedv});
}

}  // namespace

ModelUpgradeData DataUpgrade::GetUpgradeData(int itemId) {
    return LoadUpgradeData().GetOr(itemId, {.id = itemId, .lvl = 1});
}

void DataUpgrade::SaveUpgradeData(const ModelUpgradeData& modelUpgradeData) {
    LoadUpgradeData()[modelUpgradeData.id] = modelUpgradeData;
    SaveUpgradeDatas();
    AddChangedData(modelUpgradeData);
}

void DataUpgrade::AddChangedData(const ModelUpgradeData& modelUpgradeData) const {
    DataSyncUtils::AddChangedKey(GetStorageKey(), std::to_string(modelUpgradeData.id), SyncRow(modelUpgradeData));
}

std::string DataUpgrade::UpgradeDataToJson() {
    Json rows = Json::MakeObject();
    for (const auto& [id, record] : LoadUpgradeData()) rows[std::to_string(id)] = SyncRow(record);
    return rows.Write();
}

void DataUpgrade::LoadUpgradeDictData(const std::string& json) {
    Records records;
    // Parsing goes into a separate map, so a text that fails halfway leaves the records in memory
    // as they were.
    if (!json.empty() && DataUtils::TryParseStored(json, records)) dictModelUpgradeData = std::move(records);
}

int DataUpgrade::CountAllUpgradeMade() const {
    if (!dictModelUpgradeData) return 0;
    int sum = 0;
    // Only items with a record count: records at levels 3 and 2 give 5, and an item that merely
    // reads as level 1 adds nothing.
    for (const auto& [id, record] : *dictModelUpgradeData) sum += record.lvl;
    return sum;
}

DataUpgrade::Records& DataUpgrade::LoadUpgradeData() {
    // An absent map means not loaded yet, while an empty one is a finished load and is not read
    // again.
    if (!dictModelUpgradeData) dictModelUpgradeData = DataUtils::ReadStored<Records>(StorageUpgradeKey());
    return *dictModelUpgradeData;
}

void DataUpgrade::SaveUpgradeDatas() {
    Json stored = ToJson(LoadUpgradeData());
    // ToJson writes every field as it stands, so the delivery times are replaced afterwards to
    // turn empty ones into null.
    for (const auto& [id, record] : LoadUpgradeData()) stored[std::to_string(id)]["timedv"] = DeliveryTime(record);
    Prefs::SetString(StorageUpgradeKey(), stored.Write());
}
