/*
 * Loads a restaurant's upgrades from its JSON files on first request, keeps them in `allDatas`,
 * and finds single rows in them. The row look-ups go through GetAllUpgradeDataByResId to
 * GetUpgradeCfg, which parses only when the cache has no entry. Rows are handed out as plain
 * pointers into the cached configuration.
 */
#include "data/config/table_upgrade.h"

#include "content/files/file_service.h"
#include "data/save/data_manager.h"

using RemoteFileSystem::FileService;

namespace {

template <class Test>
const UpgradeData* FindRow(int restaurantId, Test test) {
    // Null here means no configuration or no list of upgrades; an empty list is searched and finds
    // nothing.
    const std::vector<UpgradeData>* rows = TableUpgrade::GetAllUpgradeDataByResId(restaurantId);
    return rows ? FindIf(*rows, test) : nullptr;
}

}  // namespace

std::shared_ptr<UpgradeCfg> TableUpgrade::GetUpgradeCfg(int resId) {
    if (const auto cached = allDatas.find(resId); cached != allDatas.end()) return cached->second;
    std::shared_ptr<UpgradeCfg> config = ParseUpgradeDatas(resId);
    // A failed load is not cached, so a restaurant that was not ready is tried again at the next
    // request.
    if (config) allDatas[resId] = config;
    return config;
}

std::shared_ptr<UpgradeCfg> TableUpgrade::ParseUpgradeDatas(int restaurantId) {
    if (!FileService::Instance()->IsRestaurantReadyToPlay(restaurantId)) return nullptr;
    const std::string prefix = FileService::GetPrefixRestaurantFile(restaurantId);
    auto config = FileService::LoadJsonFile<UpgradeCfg>(prefix + UPGRADE_CONFIG_FILE_NAME);
    const auto required =
        FileService::LoadJsonFile<std::vector<ItemLevelUpgradeCheat>>(prefix + UPGRADE_CHEAT_CONFIG_FILE_NAME);
    // This list has its own file and replaces whatever the main file held. When it does not load,
    // the upgrades are still usable without it.
    if (config) config->upgradeCheatConfigs = required ? std::optional(std::move(*required)) : std::nullopt;
    return config;
}

const std::vector<UpgradeData>* TableUpgrade::GetAllUpgradeDataByResId(int restaurantId) {
    const std::shared_ptr<UpgradeCfg> config = GetUpgradeCfg(restaurantId);
    // The local shared_ptr ends with this call; the copy in `allDatas` keeps the returned address
    // valid.
    return config && config->datas ? &*config->datas : nullptr;
}

const UpgradeData* TableUpgrade::GetUpgradeDataById(int restaurantId, int itemId, int level) {
    return FindRow(restaurantId, [&](const UpgradeData& row) { return row.id == itemId && row.level == level; });
}

const UpgradeData* TableUpgrade::GetUpgradeDataByConfigName(int restaurantId, std::string_view configName, int level) {
    return FindRow(restaurantId,
                   [&](const UpgradeData& row) { return row.configName == configName && row.level == level; });
}

const UpgradeData* TableUpgrade::GetCurrentUpgradeDataByConfigName(int restaurantId, std::string_view configName) {
    // The first row of any level will do, as it is needed only for the item's id.
    const UpgradeData* item =
        FindRow(restaurantId, [&](const UpgradeData& row) { return row.configName == configName; });
    if (!item) return nullptr;
    // The save knows the bought level by id, not by name. The result is null when no row has that
    // level.
    return GetUpgradeDataById(restaurantId, item->id, DataManager::GetItemUpgradeData(restaurantId, item->id));
}
