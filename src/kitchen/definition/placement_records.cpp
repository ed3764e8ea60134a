/*
 * Works out how many positions an upgrade leaves an item, and finds the rectangle it gives to one
 * piece of a position. The count combines the upgrade rows, the current level and the kitchen's
 * total, so it can change from level to level.
 */
#include "kitchen/definition/placement_records.h"

#include "data/config/upgrade_data.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_level_support.h"

using namespace Gameplay;

int CreationConditionsData::GetCurrentQuantity(const std::string& itemName) const {
    const std::vector<UpgradeData>* rows = APIManager::Instance()->GetUpgradeDatas();
    if (!rows) throw Error("Upgrade data[] is null.");

    const Ref<RestaurantController> kitchen = RestaurantController::Instance();
    const bool hasReference = !quantityUpgradeIndexFromItemName.empty();
    const std::string& reference = hasReference ? quantityUpgradeIndexFromItemName : itemName;
    // The flag counts only when another item is named as the reference.
    if (disableAllIfThatReferenceItemIsNotUnlockedYet && hasReference && !kitchen->IsUnlocked(reference, rows))
        return 0;

    const std::string upgradeName = ConfigsManager::Instance()->GetUpgradeNameFromItemName(reference);
    const UpgradeData* row =
        ZanforUtilities::GetUpgradeData(*rows, upgradeName, RestaurantUpgradeManager::GetUpgradeIndex(upgradeName));
    // Without an upgrade row the item gets one position, even when inverse is set.
    if (!row) return 1;
    if (!inverse) return row->capacity;

    // Endless mode obeys the record's own flag; elsewhere, replaying a level opens the upgrade
    // whatever its unlock level.
    const bool forcedOpen =
        GameplayManager::IsEndless ? forceUnlockedItemWhenInEndlessMode : APILevelSupport::IsLevelReplay();
    const bool locked = !forcedOpen && GameplayManager::CurrentLevel < row->unlockAt;
    // With 4 positions and a capacity of 3, one is left once the upgrade is open, and all 4 while
    // it is locked.
    return kitchen->GetTotalPositions(itemName) - (locked ? 0 : row->capacity);
}

const Vostrel::RectTransformData* UpgradePositionsData::Find(int upgradeIndex, int position, int piece) const {
    // Upgrade index 1 reads datas[0]; index 0 has no entry and so gives null.
    if (!IsIndexIn(datas, upgradeIndex - 1)) return nullptr;
    const auto& positions = datas[upgradeIndex - 1];
    if (!IsIndexIn(positions, position) || !IsIndexIn(positions[position], piece)) return nullptr;
    const std::optional<Vostrel::RectTransformData>& rect = positions[position][piece];
    return rect ? &*rect : nullptr;
}
