/*
 * Adds up stars, keys and upgrade steps over the whole map and turns each sum into a share of its
 * total. SumOverMap calls a counting function per restaurant row and adds the earned and total
 * parts separately, so large restaurants weigh more than small ones. Share then divides the two.
 */
#include "data/records/data_upgrade.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "progression/rules/api_item_map_support.h"

namespace {

// An empty total gives 0 instead of a division by zero. The casts keep the fraction: 3 of 4 is
// 0.75.
float Share(std::pair<int, int> earnedOfTotal) {
    const auto [earned, total] = earnedOfTotal;
    return total == 0 ? 0 : static_cast<float>(earned) / static_cast<float>(total);
}

// Level 1 is the starting level and counts for nothing. At level 4, a claimed upgrade gives 3
// steps, while one still counting down gives 2, as its last step is not finished.
int StepsDone(const ModelUpgradeData& item) {
    if (item.lvl <= 1) return 0;
    if (item.claimdv == 1 || item.forcedv == 1 || item.timedv.empty()) return item.lvl - 1;
    return item.IsCountdown() ? item.lvl - 2 : 0;
}

int UpgradeStepsDone(const ItemMapConfigure& row) {
    DataRestaurant& restaurant = *DataManager::GetDataRes(row.id_map);
    // A locked restaurant earns nothing, yet its upgrade count still goes into the total.
    if (restaurant.UnlockState() == 0) return 0;
    restaurant.dataUpgrade->ForceLoadDictUpgradeData();
    int steps = 0;
    for (const auto& [id, item] : *restaurant.dataUpgrade->GetDictModelUpgradeData()) {
        if (!Contains(row.upgrade_hide_items, item.id)) steps += StepsDone(item);
    }
    // The cap keeps the restaurant's share from passing 1.
    return std::min(steps, row.upgrade_item_count);
}

std::pair<int, int> SumOverMap(std::pair<int, int> (*count)(const ItemMapConfigure& row)) {
    std::pair sum(0, 0);
    for (const ItemMapConfigure& row : APIItemMapSupport::ListItemMap) {
        const auto [earned, total] = count(row);
        sum = {sum.first + earned, sum.second + total};
    }
    return sum;
}

}  // namespace

int APIItemMapSupport::GetTotalStarEarn(int restId) {
    return DataManager::GetDataRes(restId)->Stars();
}

int APIItemMapSupport::GetStarInRest(int restId) {
    int stars = 0;
    for (int level = 1; level <= GetMaxLevelRestaurant(restId); ++level)
        stars += std::max(DataManager::GetLevelStage(restId, level), 0);
    return stars;
}

std::pair<int, int> APIItemMapSupport::CountAllStarByRest() {
    return SumOverMap(
        [](const ItemMapConfigure& row) { return std::pair(GetStarInRest(row.id_map), GetTotalStar(row.id_map)); });
}

std::pair<int, int> APIItemMapSupport::CountAllKeyByRest() {
    return SumOverMap(
        [](const ItemMapConfigure& row) { return std::pair(GetCurrentKeyRest(row.id_map), row.require_key); });
}

float APIItemMapSupport::CalculateKeyPercentageAllRest() {
    return Share(CountAllKeyByRest());
}

float APIItemMapSupport::CalculateStarPercentageAllRest() {
    return Share(CountAllStarByRest());
}

float APIItemMapSupport::CalculateUpgradePercentageAllRest() {
    return Share(SumOverMap(
        [](const ItemMapConfigure& row) { return std::pair(UpgradeStepsDone(row), row.upgrade_item_count); }));
}
