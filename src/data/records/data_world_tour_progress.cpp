/*
 * Sends changes of the tour's single values to the tour's own sync. Each override handles one
 * value type and names the change by the store's key for that type, so ints, floats and texts stay
 * apart.
 */
#include "data/records/data_world_tour_progress.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "server/sync/world_tour_user_data_utils.h"

int DataWorldTourProgress::TotalHearts() {
    constexpr int kLivesWithoutTables = 5;
    const Ref<GameConfigManager> config = GameConfigManager::Instance();
    // The manager or its table may be absent; 5 then stands in for world_tour_max_live as the
    // default given to GetInt.
    return GetInt("hearts",
                  config && config->tableGlobal ? config->tableGlobal->world_tour_max_live : kLivesWithoutTables);
}

void DataWorldTourProgress::SetIntSync(DataManagerBase& store, const std::string& key, int value) {
    WorldTourUserDataUtils::AddChangedKey(store.GetIntStorageKey(), key, value);
}

void DataWorldTourProgress::SetFloatSync(DataManagerBase& store, const std::string& key, float value) {
    WorldTourUserDataUtils::AddChangedKey(store.GetFloatStorageKey(), key, value);
}

void DataWorldTourProgress::SetStringSync(DataManagerBase& store, const std::string& key, const std::string& value) {
    WorldTourUserDataUtils::AddChangedKey(store.GetStringStorageKey(), key, value);
}
