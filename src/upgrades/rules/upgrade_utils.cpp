/*
 * Answers questions about upgrades: what can be bought, what is recommended, what a level requires
 * and what the price is in gems. The queries filter table rows by saved level, unlock point and
 * purse through the small helpers at the top. Counting the required upgrades also leaves price
 * totals in static fields of UpgradeManager. Other methods force upgrades into the save and the
 * kitchen, or keep win and loss counters for each restaurant.
 */
#include "upgrades/rules/upgrade_utils.h"

#include "content/bundles/asset_bundle_game_play.h"
#include "data/config/game_config_manager.h"
#include "data/config/item_map_configure.h"
#include "data/config/table_global.h"
#include "data/config/table_upgrade.h"
#include "data/currency/data_currency.h"
#include "data/records/data_upgrade.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "foundation/events/event_manager.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "server/login/data_login_utils.h"
#include "upgrades/rules/upgrade_manager.h"

using Gameplay::GameplayManager;
using Gameplay::RestaurantUpgradeManager;

namespace {

using Rows = std::vector<const UpgradeData*>;

constexpr const char* kWinCount = "win_count";
constexpr const char* kLoseCount = "lose_count";
constexpr const char* kFirstLossShown = "sh_first_loss";

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

DataUpgrade& Store(int resId) {
    return *DataManager::GetDataRes(resId)->dataUpgrade;
}

int StoredLevel(int resId, int itemId) {
    return DataManager::GetItemUpgradeData(resId, itemId);
}

// In file order, hidden ones too.
template <class Test>
Rows RowsWhere(int resId, Test test) {
    Rows rows;
    // A restaurant without a table gives an empty list, so the helpers built on this need no null
    // check.
    if (const auto* all = TableUpgrade::GetAllUpgradeDataByResId(resId)) {
        for (const UpgradeData& row : *all) {
            if (test(row)) rows.push_back(&row);
        }
    }
    return rows;
}

Rows VisibleRows(int resId, UpgradeTab tab = UpgradeTab::Invalid) {
    return RowsWhere(resId, [&](const UpgradeData& row) {
        // Invalid stands for all tabs here, not for none.
        return row.hide != 1 && (tab == UpgradeTab::Invalid || row.tab == static_cast<int>(tab));
    });
}

// Sorted by level.
Rows RowsOfItem(int resId, int itemId) {
    // Some callers take the size of this list as the item's top level. That holds while its levels
    // run from 1 without gaps or duplicates, hidden rows included.
    Rows rows = RowsWhere(resId, [&](const UpgradeData& row) { return row.id == itemId; });
    SortBy(rows, [](const UpgradeData* row) { return row->level; });
    return rows;
}

Rows ByRank(Rows rows) {
    SortBy(rows, [](const UpgradeData* row) { return row->recommend; });
    return rows;
}

bool IsReachable(int resId, const UpgradeData* row) {
    // The row opens one level ahead: with unlockAt 10, a value of 9 is enough.
    return DataManager::GetRestaurantLevels(resId) >= row->unlockAt - 1;
}

bool IsNextLevel(int resId, const UpgradeData* row) {
    // Levels are bought one at a time: at stored level 2 just the row of level 3 passes.
    return row->level == StoredLevel(resId, row->id) + 1;
}

// What the player could buy now, price aside.
Rows RowsOnSale(int resId, UpgradeTab tab) {
    return Filter(VisibleRows(resId, tab),
                  [&](const UpgradeData* row) { return IsNextLevel(resId, row) && IsReachable(resId, row); });
}

// The coins need not suffice, because IsAffordable turns the missing ones into gems.
Rows AffordableRows(int resId, UpgradeTab tab) {
    return Filter(RowsOnSale(resId, tab),
                  [&](const UpgradeData* row) { return UpgradeUtils::IsAffordable(resId, *row); });
}

Rows RecommendedRows(int resId, bool machine) {
    const Rows rows = VisibleRows(resId, machine ? UpgradeTab::Machine : UpgradeTab::Ingredient);
    return ByRank(Filter(rows, [&](const UpgradeData* row) {
        // Later levels pass as well as the next one, so at level 1 the rows of levels 2 and 3 can
        // both be listed. FindRecommededUpgradeData then picks one that is next.
        return row->recommend != 0 && row->level > StoredLevel(resId, row->id) && IsReachable(resId, row);
    }));
}

const ItemLevelUpgradeCheat* FindRequirement(int mapId, int level, int tier) {
    // Maps from MAP_EVENT_ID up have no requirements, so no configuration is looked up for them.
    const auto config = mapId < UpgradeUtils::MAP_EVENT_ID ? TableUpgrade::GetUpgradeCfg(mapId) : nullptr;
    if (!config || !config->datas || config->datas->empty() || !config->upgradeCheatConfigs) return nullptr;
    return FindIf(*config->upgradeCheatConfigs, [&](const ItemLevelUpgradeCheat& entry) {
        // At the replay tier one entry serves all levels; at the others the level has to match
        // too.
        return entry.tier == tier && (tier == UpgradeUtils::kReplayTier || entry.idlevel == level);
    });
}

void QueueForPlay(int resId, const UpgradeData& row) {
    if (const auto kitchen = RestaurantUpgradeManager::Instance()) kitchen->UpgradeItem(resId, row.configName);
}

void ForceLinkedItem(int resId, int itemId, int level) {
    ModelUpgradeData record = Store(resId).GetUpgradeData(itemId);
    record.lvl = level;
    Store(resId).SetData(record);
    // The lowest row supplies the config name. Without rows the level is saved, but nothing is
    // queued.
    if (const Rows rows = RowsOfItem(resId, itemId); !rows.empty()) QueueForPlay(resId, *rows.front());
}

void ForceItem(int resId, int itemId) {
    const Rows rows = RowsOfItem(resId, itemId);
    // The item must have at least one row. ForceUpgradeRestId keeps to this by taking its ids from
    // visible rows.
    const UpgradeData& top = *rows.back();
    // Both delivery flags are set, so the forced level counts at once and leaves nothing to wait
    // for or collect.
    Store(resId).SaveUpgradeData({.id = itemId, .lvl = top.level, .eff = 1, .claimdv = 1, .forcedv = 1});
    QueueForPlay(resId, top);
    for (const UpgradeData* row : rows) {
        if (row->hide == 1) continue;
        // Linked items get the top level of this item, not the level of the row that names them.
        for (const int linked : row->targetIds) ForceLinkedItem(resId, linked, top.level);
    }
    // The quests hear of each level in turn, those held before included, and not just of the top
    // one.
    for (const UpgradeData* row : rows) DailyQuestManager::TrackUpgrade(resId, itemId, row->level);
}

int Counter(const char* name, int resId) {
    // The restaurant id is part of the key: win_count for restaurant 3 is stored under win_count3.
    return DataManager::GetDataModel().common->GetInt(Format("{}{}", name, resId));
}

void SetCounter(const char* name, int resId, int value) {
    DataManager::GetDataModel().common->SetInt(Format("{}{}", name, resId), value);
}

}  // namespace

int UpgradeUtils::GetUpgradeExchangeRate(int restId) {
    return Global().upgrade_exchange_rate_configs.GetOr(restId, Global().upgrade_exchange_rate_default);
}

int UpgradeUtils::GetGemsForMissingCoins(int restId, const UpgradeData& row) {
    // Spare coins count as 0 missing. At a cost of 500, with 320 coins and a rate of 50 coins to
    // the gem, the 180 missing coins make 3.6, rounded to 4 gems.
    const int shortfall = std::max(row.costCoin - DataManager::GetRestaurantCoins(restId), 0);
    return RoundToInt(static_cast<float>(shortfall) / static_cast<float>(GetUpgradeExchangeRate(restId)));
}

int UpgradeUtils::GetTotalGemPrice(int restId, const UpgradeData& row) {
    if (DataManager::GetRestaurantCoins(restId) >= row.costCoin) return row.costGem;
    // A shortfall never comes free: 10 missing coins at a rate of 50 round to 0 gems, so a row
    // without a gem price would otherwise cost nothing.
    return std::max(1, row.costGem + GetGemsForMissingCoins(restId, row));
}

bool UpgradeUtils::IsAffordable(int restId, const UpgradeData& row) {
    return DataManager::GetDataCurrency()->Gems() >= GetTotalGemPrice(restId, row);
}

const UpgradeData* UpgradeUtils::FindRecommededUpgradeData(int resId, bool machineItem, std::string& prevMulti) {
    const auto config = TableUpgrade::GetUpgradeCfg(resId);
    // The prefix is set before the search, so the caller gets it even when the result is null.
    prevMulti = config ? config->previousMulti : "";
    Rows candidates = RecommendedRows(resId, machineItem);
    // The other tab is tried only when the requested one has no recommended row left.
    if (candidates.empty()) candidates = RecommendedRows(resId, !machineItem);
    const auto* next = FindIf(candidates, [&](const UpgradeData* row) { return IsNextLevel(resId, row); });
    return next ? *next : nullptr;
}

std::optional<UpgradeUtils::RedDots> UpgradeUtils::CanShowRedDot(int resId) {
    if (!TableUpgrade::GetAllUpgradeDataByResId(resId)) return std::nullopt;
    const Rows machines = ByRank(AffordableRows(resId, UpgradeTab::Machine));
    const Rows ingredients = ByRank(AffordableRows(resId, UpgradeTab::Ingredient));
    // One dot shows at most, on the tab whose best affordable row ranks lower. The comparison is
    // strict, so at 5 against 5 the ingredient gets it.
    const bool machine =
        !machines.empty() && (ingredients.empty() || machines.front()->recommend < ingredients.front()->recommend);
    return RedDots{.machine = machine, .ingredient = !machine && !ingredients.empty()};
}

std::vector<const UpgradeData*> UpgradeUtils::GetRequiredUpgrades(int mapId, int level, int tier) {
    const ItemLevelUpgradeCheat* requirement = FindRequirement(mapId, level, tier);
    if (!requirement) return {};
    Rows rows = ByRank(
        RowsWhere(mapId, [](const UpgradeData& row) { return row.level >= 2 && row.recommend >= 1 && row.hide == 0; }));
    // The requirement is a number of rows counted from the lowest rank. It is held to the list's
    // size, since growing the list would add null rows: 5 required out of 3 gives 3.
    rows.resize(std::clamp(requirement->upgrade, 0, Count(rows)));
    return rows;
}

int UpgradeUtils::CanShowRedDotNewLogic(int mapId, int level, int tier) {
    const ItemLevelUpgradeCheat* requirement = FindRequirement(mapId, level, tier);
    if (!requirement) return 0;
    // The loop adds to these totals, so they start afresh. When there is no requirement, the
    // return above leaves those of an earlier call.
    UpgradeManager::totalGemRecomendCurrent = 0;
    UpgradeManager::totalCoinRecomendCurrent = 0;

    int missing = requirement->upgrade;
    for (const UpgradeData* row : GetRequiredUpgrades(mapId, level, tier)) {
        const ModelUpgradeData record = Store(mapId).GetUpgradeData(row->id);
        // A level not bought adds its price and stays missing. One that is bought but not yet
        // collected stays missing without a price. The others lower the count: with 4 required, 2
        // done, 1 on its way and 1 not bought, the result is 2.
        if (record.lvl < row->level) {
            UpgradeManager::totalGemRecomendCurrent += row->costGem;
            UpgradeManager::totalCoinRecomendCurrent += row->costCoin;
            UpgradeManager::gemRecomendLast = row->costGem;
            UpgradeManager::coinRecomendLast = row->costCoin;
        } else if (record.lvl > row->level || row->waittingTime <= 0 || !record.HasUncollectedDelivery()) {
            --missing;
        }
    }
    return missing;
}

int UpgradeUtils::CanShowRedDotNewLogic() {
    return CanShowRedDotNewLogic(GameplayManager::CurrentRestaurant, GameplayManager::CurrentLevel,
                                 GameplayManager::CurrentClass);
}

int UpgradeUtils::CanShowRedDotNewLogicByRecommendLevel(int mapId) {
    const LevelConfigure next = APILevelSupport::GetLevelRecoment(mapId);
    return CanShowRedDotNewLogic(mapId, next.NumLevel, next.Class);
}

bool UpgradeUtils::CanMakeUpgrade(int resId, UpgradeTab upgradeType, bool needCheckCoinGem) {
    return !(needCheckCoinGem ? AffordableRows(resId, upgradeType) : RowsOnSale(resId, upgradeType)).empty();
}

int UpgradeUtils::FindItemCanUpgradeByLevel(int resId, int level) {
    // The result -1 covers both a restaurant that cannot be played now and one without a fitting
    // item.
    if (!APIItemMapSupport::RestCanPlayNow(resId)) return -1;
    for (const UpgradeData* row : VisibleRows(resId)) {
        const bool fits = StoredLevel(resId, row->id) + 1 == level && Count(RowsOfItem(resId, row->id)) >= level;
        if (fits && IsReachable(resId, row)) return row->id;
    }
    return -1;
}

bool UpgradeUtils::CanMakeUpgradeOrHasDeliveringItem(int restId, UpgradeTab tab) {
    const int playable = APIItemMapSupport::GetLevelCanPlay(restId);
    return AnyOf(VisibleRows(restId, tab), [&](const UpgradeData* row) {
        const ModelUpgradeData record = Store(restId).GetUpgradeData(row->id);
        // An item at its top level still counts while its last delivery is running.
        return row->unlockAt <= playable && (record.lvl < Count(RowsOfItem(restId, row->id)) || record.IsCountdown());
    });
}

int UpgradeUtils::CanMakeUpgradeItemCount(std::vector<int>& mapIds) {
    // The caller's list is emptied first, so that restaurants from an earlier call do not stay in
    // it.
    mapIds.clear();
    int total = 0;
    for (const int resId : APIItemMapSupport::ListIdMap) {
        if (!GameUtils::IsRestaurantUnLocked(resId)) continue;
        const int count = CountIf(VisibleRows(resId), [&](const UpgradeData* row) {
            return IsReachable(resId, row) &&
                   StoredLevel(resId, row->id) < GameUtils::GetMaxLevelUpgrade(resId, row->id);
        });
        if (count > 0) mapIds.push_back(resId);
        total += count;
    }
    return total;
}

bool UpgradeUtils::HasNewItem(int mapId) {
    return AnyOf(VisibleRows(mapId), [&](const UpgradeData* row) {
        return IsReachable(mapId, row) && Store(mapId).GetUpgradeData(row->id).eff == 0;
    });
}

bool UpgradeUtils::IsMakeAnyUpgrade(int restId, UpgradeTab tab) {
    return AnyOf(VisibleRows(restId, tab), [&](const UpgradeData* row) { return IsUpgradedThisItem(restId, row->id); });
}

bool UpgradeUtils::IsUpgradedThisItem(int mapId, int itemId) {
    // Level 1 is the starting state and not an upgrade.
    return StoredLevel(mapId, itemId) > 1;
}

bool UpgradeUtils::FindResIdNotFullUpgradeAllItemUnlocked(int resId) {
    const Rows rows = VisibleRows(resId);
    // The list is checked first, because a test over all rows of an empty one would succeed.
    return !rows.empty() && AllOf(rows, [&](const UpgradeData* row) { return IsReachable(resId, row); }) &&
           !GameUtils::IsFullUpgrade(resId);
}

int UpgradeUtils::CountDeliveredUpgrades(int mapId, const std::vector<int>& hiddenItems) {
    // The dictionary is read directly below, so the records are loaded into it beforehand.
    Store(mapId).ForceLoadDictUpgradeData();
    int count = 0;
    for (const auto& [id, record] : *Store(mapId).GetDictModelUpgradeData()) {
        if (record.lvl <= 1 || Contains(hiddenItems, record.id)) continue;
        // Level 1 is not counted, so a record at level 4 gives 3 upgrades. While the newest level
        // is still on its way it gives 2.
        if (record.claimdv == 1 || record.forcedv == 1 || record.timedv.empty()) {
            count += record.lvl - 1;
        } else if (record.IsCountdown()) {
            count += record.lvl - 2;
        }
    }
    return count;
}

float UpgradeUtils::CalculateUpgradePercentageRest(int mapId, const ItemMapConfigure& mapData) {
    if (!GameUtils::IsRestaurantUnLocked(mapId)) return 0;
    const int made = CountDeliveredUpgrades(mapId, mapData.upgrade_hide_items);
    // The divisor is at least 1, so a configured count of 0 does not divide by zero. The cap keeps
    // 12 made out of 10 at 1.
    return std::min(static_cast<float>(made) / static_cast<float>(std::max(mapData.upgrade_item_count, 1)), 1.0f);
}

std::string UpgradeUtils::GetUpgradeNameKey(int restId, int itemId) {
    const bool onDevice =
        AssetBundleGamePlay::CheckHasBundleGamePlay(restId) || APIItemMapSupport::HasLocalResource(restId);
    // A restaurant whose content is not on the device gets a key without a prefix.
    const auto config = onDevice ? TableUpgrade::GetUpgradeCfg(restId) : nullptr;
    return Format("Upgrade/{0}upgr_{1}_{2}", config ? config->previousMulti : "", restId, itemId);
}

void UpgradeUtils::ForceUpgradeRestId(int resId) {
    if (!TableUpgrade::GetAllUpgradeDataByResId(resId)) return;
    std::set<int> forced;
    for (const UpgradeData* row : VisibleRows(resId)) {
        // An item has a row for each level; the set makes sure that it is forced once.
        if (forced.insert(row->id).second) ForceItem(resId, row->id);
    }
    // The full upgrade is announced once, after all items are stored, so listeners find the final
    // levels.
    AchievementManager::UpgradeEvent(resId, 0);
    DailyQuestManager::TrackUpgradeFull(resId);
    EventManager::RaiseOnUpgradeItemEvent();
}

void UpgradeUtils::CheckAutoUpgradeForOldUser() {
    constexpr int kRestaurant = 1;
    constexpr int kItem = 1;
    DataManagerBase& tutorials = *DataManager::GetDataModel().tutorial;
    if (lastCheckWithUserId == DataLoginUtils::SyncUserId() || GameplayManager::CurrentRestaurant != kRestaurant)
        return;
    if (tutorials.GetInt("tut_upgrade") != 1 || tutorials.GetInt("tut_upgrade2") != 0) return;

    // The id is noted only after the conditions above hold, so a call made too early does not use
    // up this user's check.
    lastCheckWithUserId = DataLoginUtils::SyncUserId();
    const int top = GameUtils::GetMaxLevelUpgrade(kRestaurant, kItem);
    if (StoredLevel(kRestaurant, kItem) >= top) return;
    Store(kRestaurant).SetData({.id = kItem, .lvl = top, .eff = 1, .effgp = 1, .claimdv = 1, .forcedv = 1});
}

void UpgradeUtils::OnWinCount(int resId) {
    SetCounter(kWinCount, resId, GetLevelWinCount(resId) + 1);
}

void UpgradeUtils::OnLoseCount(int resId) {
    // Losses count only once CanAutoOpenWithLoseLogic has set the first-loss mark.
    if (Counter(kFirstLossShown, resId) != 0) SetCounter(kLoseCount, resId, Counter(kLoseCount, resId) + 1);
}

int UpgradeUtils::GetLevelWinCount(int resId) {
    return Counter(kWinCount, resId);
}

bool UpgradeUtils::CanAutoOpenWithWinLogic(int resId) {
    return GetLevelWinCount(resId) >= Global().total_win_show_upgrade;
}

// Asking changes the save: the first call for a restaurant sets the mark and answers yes, whatever
// the loss count. Later calls compare the count with the configured total, so a call just to look
// would use up the first opening.
bool UpgradeUtils::CanAutoOpenWithLoseLogic(int resId) {
    if (Counter(kFirstLossShown, resId) != 0) return Counter(kLoseCount, resId) >= Global().total_lose_show_upgrade;
    SetCounter(kFirstLossShown, resId, 1);
    return true;
}

void UpgradeUtils::ResetWinCount(int resId) {
    SetCounter(kWinCount, resId, 0);
}

void UpgradeUtils::ResetLoseCount(int resId) {
    // The first-loss mark stays, so after a reset the full number of losses is needed again.
    SetCounter(kLoseCount, resId, 0);
}
