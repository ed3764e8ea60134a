/*
 * Holds developer exports that write save data to a file or log figures about the shipped
 * restaurants. The two upgrade reports walk the local map table and load each restaurant's rows
 * through BuiltInUpgrades, so a restaurant without shipped rows contributes nothing to the totals.
 */
#include "data/cipher/encrypt_utils.h"
#include "data/config/upgrade_cfg.h"
#include "data/save/data_manager.h"
#include "engine/io/files.h"
#include "progression/map_table/table_map.h"
#include "server/sync/data_sync_utils.h"

namespace {

// The rows shipped with the game; none for a restaurant that has to be downloaded.
std::vector<UpgradeData> BuiltInUpgrades(int mapId) {
    const auto text =
        Resources::LoadText(Format("RuntimeData/Downloaded/Restaurant/Restaurant_{0}/upgrade_config", mapId));
    // A missing file and a file without datas both come back as an empty list, so the reports need
    // no special case.
    if (!text) return {};
    return ParseJson<UpgradeCfg>(EncryptUtils::DecryptStringEditor(*text)).datas.value_or(std::vector<UpgradeData>());
}

int TopLevel(const std::vector<UpgradeData>& rows, int itemId) {
    int top = 0;
    for (const UpgradeData& row : rows) {
        if (row.id == itemId) top = std::max(top, row.level);
    }
    return top;
}

}  // namespace

void DataManager::ExportAllUserDataToFile() {
    const std::string text = DataSyncUtils::ExportAllDataToJson();
    Files::Write(Files::DataPath("exported_user_data.txt"), text);
    Log::Error("ExportAllUserDataToFile " + text);
}

// Counts the purchases needed to complete each restaurant. The report maps restaurant id to that
// count and the count to the ids of hidden items.
void DataManager::ExportUpgradeItemCount() {
    const auto map = TableMap::LoadLocalCfgEditor();
    Json report = Json::MakeObject();
    int total = 0;
    for (const ItemMapConfigure& restaurant : map->listItemMap) {
        const std::vector<UpgradeData> rows = BuiltInUpgrades(restaurant.id_map);
        std::set<int> seen;
        std::vector<int> hidden;
        int count = 0;
        for (const UpgradeData& row : rows) {
            // Only the first row of an id is looked at, so that row alone decides whether the item
            // is hidden.
            if (!seen.insert(row.id).second) continue;
            if (row.hide == 1) {
                hidden.push_back(row.id);
            } else {
                // Level 1 is not counted as a purchase: an item with top level 3 adds 2.
                count += TopLevel(rows, row.id) - 1;
            }
        }
        report[std::to_string(restaurant.id_map)][std::to_string(count)] = ToJson(hidden);
        total += count;
    }
    Log::Error("export: " + report.Write());
    Log::Error(Format("totalUpgradeCount: {}", total));
}

void DataManager::ExportUpgradeItemCount2() {
    const auto map = TableMap::LoadLocalCfgEditor();
    UpgradeData tallest;
    int tallestMapId = 0;
    float maxWidth = 0;
    for (const ItemMapConfigure& restaurant : map->listItemMap) {
        for (const UpgradeData& row : BuiltInUpgrades(restaurant.id_map)) {
            if (row.hide == 1) continue;
            // Width and height are tracked separately, so the widest icon may belong to another
            // item than the one reported. On equal heights the first item found stays.
            maxWidth = std::max(maxWidth, row.iconWidth);
            if (row.iconHeight <= tallest.iconHeight) continue;
            tallest = row;
            tallestMapId = restaurant.id_map;
        }
    }
    Log::Error(Format("data: maxHeight {0} | maxWith {1} itemMapId {2} itemId {3}", tallest.iconHeight, maxWidth,
                      tallestMapId, tallest.id));
}

void DataManager::TestReplayLevel() {
    std::string lines;
    for (int level = 41; level <= 100; ++level) {
        // Levels 41 to 60 stand for themselves, and later ones repeat that block of 20: 61 gives
        // 41, 80 gives 60, 81 gives 41 again.
        lines += Format("{0}|{1}\n", level, level < 61 ? level : (level - 61) % 20 + 41);
    }
    Log::Error("text " + lines);
}
