/*
 * Counts a restaurant's upgrade steps and finds item limits by setting the rows of TableUpgrade
 * against the levels in the save. The step counts run over VisibleItemsOf, so hidden items stay
 * out of them. Level 1 is not a step: the possible and the made counts both subtract it, which
 * keeps them comparable.
 */
#include "data/config/table_upgrade.h"
#include "data/records/data_upgrade.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"

namespace {

// More than any player can have made, so that a restaurant without upgrades never counts as finished.
constexpr int kUnreachableStepCount = 1000;

// Null when the restaurant's upgrades cannot be loaded.
const std::vector<UpgradeData>* RowsOf(int resId) {
    return TableUpgrade::GetAllUpgradeDataByResId(resId);
}

// An item can have a row for each level, so its id is kept once, in table order.
std::vector<int> VisibleItemsOf(int resId) {
    std::vector<int> ids;
    if (const auto* rows = RowsOf(resId)) {
        for (const UpgradeData& row : *rows) {
            if (row.hide != 1 && !Contains(ids, row.id)) ids.push_back(row.id);
        }
    }
    return ids;
}

template <class Steps>
int SumOverVisibleItems(int resId, Steps stepsOf) {
    int sum = 0;
    for (const int id : VisibleItemsOf(resId)) sum += stepsOf(id);
    return sum;
}

}  // namespace

// When rows are loaded but all hidden, the list is empty and the restaurant counts as full.
bool GameUtils::IsFullUpgrade(int resId) {
    return RowsOf(resId) && AllOf(VisibleItemsOf(resId), [&](int id) {
               const int highest = GetMaxLevelUpgrade(resId, id);
               return highest != -1 && DataManager::GetItemUpgradeData(resId, id) >= highest;
           });
}

int GameUtils::GetMaxLevelUpgrade(int resId, int id) {
    int highest = -1;
    if (const auto* rows = RowsOf(resId)) {
        for (const UpgradeData& row : *rows) {
            if (row.id == id) highest = std::max(highest, row.level);
        }
    }
    return highest;
}

int GameUtils::GetUpgradeableCount(int resId) {
    return SumOverVisibleItems(resId, [&](int id) {
        // Three rows for levels 1 to 3 make two steps. The ids come from these same rows, so
        // RowsOf is not null inside.
        return CountIf(*RowsOf(resId), [&](const UpgradeData& row) { return row.id == id; }) - 1;
    });
}

int GameUtils::UpgradeFullStepCount(int resId) {
    // Without rows both counts would be 0 and the restaurant would look finished.
    return RowsOf(resId) ? GetUpgradeableCount(resId) : kUnreachableStepCount;
}

int GameUtils::UpgradeMadeCount(int resId) {
    return SumOverVisibleItems(resId, [&](int id) {
        const ModelUpgradeData item = GetDataRest(resId)->dataUpgrade->GetUpgradeData(id);
        const bool inDelivery = !item.timedv.empty() && item.claimdv != 1 && item.forcedv != 1;
        // The step under way is left out: level 3 in delivery counts 1, and 2 once claimdv or
        // forcedv is 1.
        if (inDelivery) return item.lvl == 3 ? 1 : 0;
        return std::max(item.lvl - 1, 0);
    });
}

int GameUtils::UpgradeMadeCountWithOutCheckDeliverTime(int resId) {
    if (!RowsOf(resId)) return 0;
    const int made =
        SumOverVisibleItems(resId, [&](int id) { return std::max(DataManager::GetItemUpgradeData(resId, id) - 1, 0); });
    Log::Trace(Format("UpgradeMadeCountWithOutCheckDeliverTime resId {0} num {1}", resId, made));
    return made;
}

// Only the first row with that unlockAt is reported, hidden or not; level 1 and a level without a
// row give -1.
int GameUtils::GetUnlockDish(int resId, int levelId) {
    const auto* rows = RowsOf(resId);
    if (!rows || levelId == 1) return -1;
    const UpgradeData* row = FindIf(*rows, [&](const UpgradeData& each) { return each.unlockAt == levelId; });
    return row ? row->id : -1;
}
