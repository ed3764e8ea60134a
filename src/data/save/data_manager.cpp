/*
 * Gives access to each restaurant's progress by id and works out the level at which a kitchen item
 * plays. Calls go through GetDataRes to a store in DataModel, made at the first request and shared
 * by later ones. Levels and stages are guarded against lowering here, while keys and coins are
 * passed on as given. GetUpgradeDataByConfigName joins the upgrade table with the saved purchase
 * or, in an event restaurant, with the level being played.
 */
#include "data/save/data_manager.h"

#include "data/config/restaurant_catalogue.h"
#include "data/config/table_upgrade.h"
#include "data/records/data_upgrade.h"
#include "data/save/data_restaurant.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/values/played_level.h"

COMPONENT_FIELDS(DataManager);

namespace {

std::vector<UpgradeData> RowsNamed(const std::vector<UpgradeData>& rows, const std::string& configName) {
    return Filter(rows, [&](const UpgradeData& row) { return row.configName == configName; });
}

// A hidden item has no purchases of its own: it follows the item that names it as a target.
std::vector<UpgradeData> RowsThatDecide(const std::vector<UpgradeData>& rows, const std::string& configName) {
    std::vector<UpgradeData> matches = RowsNamed(rows, configName);
    if (matches.empty() || matches.front().hide != 1) return matches;

    // Each hit replaces matches, so later rows are tested against the id of the item just found.
    // The new list is never empty, as it holds at least the row that matched. Without a hit it is
    // cleared, and the caller falls back to level 1.
    bool followed = false;
    for (const UpgradeData& row : rows) {
        if (!Contains(row.targetIds, matches.front().id)) continue;
        matches = RowsNamed(rows, row.configName);
        followed = true;
    }
    if (!followed) matches.clear();
    return matches;
}

// Takes the level from the player's place in the game, not from purchases. With rows of level 1, 2
// and 3 recommended at 1, 5 and 10, playing level 7 gives 2. No row in reach gives 1.
int LevelInEventRestaurant(const std::vector<UpgradeData>& rows) {
    int level = 1;
    for (const UpgradeData& row : rows) {
        if (row.recommend <= PlayedLevel::level) level = std::max(level, row.level);
    }
    return level;
}

// A delivery counts until it is collected, even after its time has run out.
bool IsBeingDelivered(const ModelUpgradeData& record, const std::vector<UpgradeData>& rows) {
    // The row of the bought level tells whether that step has a waiting time. The parsed end is
    // not compared with the clock; a timedv that cannot be parsed means no delivery.
    const UpgradeData* bought = FindIf(rows, [&](const UpgradeData& row) { return row.level == record.lvl; });
    DateTime end;
    return record.lvl > 1 && bought && bought->waittingTime > 0 && record.forcedv != 1 && record.claimdv != 1 &&
           DateTimeUtils::TryParseExactFormat(record.timedv, end);
}

}  // namespace

DataRestaurant* DataManager::GetDataRestaurantManagerForRest(int restaurantId) {
    // Indexing adds an empty slot for an unknown id, and the reference puts the new store into
    // that slot. Id and prefix, "res3" for restaurant 3, are set before the store is handed out.
    std::shared_ptr<DataRestaurant>& store = GetDataModel().restaurants[restaurantId];
    if (!store) {
        store = std::make_shared<DataRestaurant>();
        store->Id = restaurantId;
        store->SetPrefix(Format("res{}", restaurantId));
    }
    return store.get();
}

// Does not stop at a locked restaurant, so the last unlocked one wins even after a gap. Returns 1
// when none is unlocked.
int DataManager::GetNewestResId() {
    int newest = 1;
    for (const int id : RestaurantCatalogue::ListIdMap) {
        if (GetDataRes(id)->UnlockState() == 1) newest = id;
    }
    return newest;
}

int DataManager::GetRestaurantLevels(int restaurantId) {
    return GetDataRes(restaurantId)->Levels();
}

void DataManager::SetRestaurantLevels(int restaurantId, int levelId) {
    if (levelId >= GetRestaurantLevels(restaurantId)) GetDataRes(restaurantId)->SetLevels(levelId);
}

int DataManager::GetRestaurantLevelsByOrder(int order) {
    const int position = RestaurantCatalogue::GetIndexResById(order);
    return position < 1 ? 1 : GetRestaurantLevels(position);
}

int DataManager::GetLevelStage(int restaurantId, int levelId) {
    return GetDataRes(restaurantId)->dataLevelStage->GetInt(std::to_string(levelId), 0);
}

void DataManager::SetLevelStage(int restaurantId, int levelId, int levelStage) {
    if (levelStage < GetLevelStage(restaurantId, levelId)) return;
    GetDataRes(restaurantId)->dataLevelStage->SetInt(std::to_string(levelId), levelStage);
}

// Looks only at levels up to the highest won. With stages 2, 0, 1 and 0, a levelStage of 1 gives 2
// here and 3 in GetMaxLevelByStage.
int DataManager::CountLevelsByStage(int resId, int levelStage) {
    DataRestaurant& store = *GetDataRes(resId);
    int count = 0;
    for (int level = 1; level <= store.Levels(); ++level) {
        if (store.dataLevelStage->GetInt(std::to_string(level)) >= levelStage) ++count;
    }
    return count;
}

int DataManager::GetMaxLevelByStage(int resId, int levelStage) {
    int highest = 0;
    for (int level = 1; level <= GetRestaurantLevels(resId); ++level) {
        if (GetLevelStage(resId, level) >= levelStage) highest = level;
    }
    return highest;
}

int DataManager::GetRestaurantKeys(int resId) {
    return GetDataRes(resId)->TotalKeys();
}

void DataManager::SetRestaurantKeys(int resId, int num) {
    GetDataRes(resId)->SetTotalKeys(num);
}

void DataManager::AddRestaurantKeys(int resId, int num) {
    SetRestaurantKeys(resId, GetRestaurantKeys(resId) + num);
}

int DataManager::GetRestaurantCoins(int restaurantId) {
    return GetDataRes(restaurantId)->Coins();
}

void DataManager::AddRestaurantCoins(int id, int amount, AnalyticDatas analyticDatas, bool raiseEvents) {
    GetDataRes(id)->AddCoin(amount, analyticDatas, raiseEvents);
}

void DataManager::MinusRestaurantCoins(int id, int amount, AnalyticDatas analyticDatas, bool raiseEvents) {
    GetDataRes(id)->CostCoin(amount, analyticDatas, raiseEvents);
}

void DataManager::SetRestaurantCoins(int id, int amount, AnalyticDatas analyticDatas, bool raiseEvents) {
    GetDataRes(id)->SetCoin(amount, analyticDatas, raiseEvents);
}

int DataManager::GetRestaurantReplayLevels(int restaurantId) {
    return GetDataRes(restaurantId)->ReplayLevels();
}

// Can write to the save although it reads a value: with 40 levels and a counter of 0 it stores and
// returns 41, while a counter of 45 stays.
int DataManager::GetRestaurantReplayLevelsWithCheck(int restaurantId) {
    const int firstReplay = RestaurantCatalogue::GetMaxLevelRestaurant(restaurantId) + 1;
    if (GetRestaurantReplayLevels(restaurantId) < firstReplay) SetRestaurantReplayLevels(restaurantId, firstReplay);
    return GetRestaurantReplayLevels(restaurantId);
}

void DataManager::SetRestaurantReplayLevels(int restaurantId, int levelId) {
    GetDataRes(restaurantId)->SetReplayLevels(levelId);
}

int DataManager::GetItemUpgradeData(int restaurantId, int itemId) {
    return GetDataRes(restaurantId)->dataUpgrade->GetUpgradeData(itemId).lvl;
}

void DataManager::SetItemUpgradeData(int restaurantId, int itemId, int levelUpgrade) {
    GetDataRes(restaurantId)->dataUpgrade->SetInt(std::to_string(itemId), levelUpgrade);
}

int DataManager::GetUpgradeDataByConfigName(int restaurantId, const std::string& configName) {
    const std::shared_ptr<UpgradeCfg> config = TableUpgrade::GetUpgradeCfg(restaurantId);
    if (!config || !config->datas) return 1;
    const std::vector<UpgradeData> rows = RowsThatDecide(*config->datas, configName);
    if (rows.empty()) return 1;
    if (config->isEventRest == 1) return LevelInEventRestaurant(rows);

    const ModelUpgradeData record = GetDataRes(restaurantId)->dataUpgrade->GetUpgradeData(rows.front().id);
    // A step in delivery does not work yet, so level 3 on its way plays as 2. The cap at the
    // number of rows holds a saved level of 6 to 5 when the item has 5 rows.
    return std::min(IsBeingDelivered(record, rows) ? record.lvl - 1 : record.lvl, Count(rows));
}

bool DataManager::NeedPlayEffectInGamePlay(int resId, const std::string& configName) {
    return GetDataRes(resId)->NeedPlayEffectInGamePlay(configName);
}

void DataManager::SavePlayEffectInGamePlay(int resId, const std::string& configName) {
    GetDataRes(resId)->SavePlayEffectInGamePlay(configName);
}
