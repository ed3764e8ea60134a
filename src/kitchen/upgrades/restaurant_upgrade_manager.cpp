/*
 * Translates upgrade levels into dish prices and animation speeds, and holds new upgrades until
 * the loaded kitchen can show them. UpdateCoinOfServeItemList must run before a dish can be
 * priced: it selects the current restaurant's entry in stuffs, from which prices and serving
 * counts are then read. UpgradeItem and CheckAndUpgrade share a queue in the same per-restaurant
 * record. Index lookups go through GetUpgradeIndex, where developer overrides take precedence.
 */
#include "kitchen/upgrades/restaurant_upgrade_manager.h"

#include "data/config/upgrade_data.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/exception_man.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"

namespace Gameplay {
namespace {

constexpr int kDebugDishPrice = 10;

// An empty result means no override, so the caller goes on to its other sources. The override for
// maximum levels wins over the three single ones, each of which is read under one tag both as the
// upgrade's name and as its index.
std::optional<int> ForcedUpgradeIndex(const std::string& upgradeName) {
    if (!DeveloperSeam::HasOverrides()) return std::nullopt;
    if (DeveloperSeam::IsOverrideSet(CHEAT_TAG::MAX_UPGRADE_ALL) || Prefs::HasKey("editor_cheat_max_upgrade")) {
        return APIManager::Instance()->GetMaxUpgradeIndex(upgradeName);
    }
    for (const CHEAT_TAG tag : {CHEAT_TAG::UPGRADE_INDEX, CHEAT_TAG::UPGRADE_INDEX_2, CHEAT_TAG::UPGRADE_INDEX_3}) {
        if (DeveloperSeam::IsOverrideSet(tag) && DeveloperSeam::OverrideOr(tag, std::string()) == upgradeName) {
            return DeveloperSeam::OverrideOr(tag, 0);
        }
    }
    return std::nullopt;
}

// Adds the foodPrice of each ingredient at its present level, so ingredients paying 5 and 3 give
// 8, and a dish without ingredients gives 0. A missing row throws, after the rows have been logged
// for comparison.
int PriceOf(const ServeItemIngredients& dish, const std::vector<UpgradeData>& rows) {
    int price = 0;
    for (const UpgradeNameForFoodIngredient& ingredient : dish.upgradeNames) {
        const int index = RestaurantUpgradeManager::GetUpgradeIndex(ingredient.upgradeName);
        const UpgradeData* row = ZanforUtilities::GetUpgradeData(rows, ingredient.upgradeName, index);
        if (!row) {
            for (const UpgradeData& each : rows) Log::Warning(Format("{}  =>  {}", each.configName, each.level));
            throw ExceptionMan::GetException("UpdateCoinOfServeItemList not found configName:" + ingredient.upgradeName,
                                             Format("Level in file:{}", index + 1));
        }
        price += row->foodPrice;
    }
    return price;
}

}  // namespace

COMPONENT_FIELDS(RestaurantUpgradeManager);

int RestaurantUpgradeManager::GetUpgradeIndex(const std::string& upgradeName) {
    if (upgradeName.empty()) return 0;
    if (const std::optional<int> forced = ForcedUpgradeIndex(upgradeName)) return *forced;
    return DeveloperSeam::IsDebugRun() ? 0 : APIManager::Instance()->GetUpgradeIndex(upgradeName);
}

int RestaurantUpgradeManager::GetUpgradeIndexFromItemName(const std::string& itemName) {
    return GetUpgradeIndex(ConfigsManager::Instance()->GetUpgradeNameFromItemName(itemName));
}

float RestaurantUpgradeManager::GetAnimationTimeScale(const std::string& itemName, const std::string& animation) {
    const GameplayConfig& config = ConfigsManager::Instance()->GetRestConfig(-1);
    if (GameplayManager::IsEndless && config.spineTimeScaleItems_Endless) {
        const float speed =
            ZanforUtilities::GetTimescale(&*config.spineTimeScaleItems_Endless, itemName, animation, true);
        // A speed of zero or less from the endless table falls through to the normal one.
        if (speed > 0) return speed;
    }
    return ZanforUtilities::GetTimescale(&config.spineTimeScaleItems, itemName, animation, false);
}

bool RestaurantUpgradeManager::HasSpineTimescaleUpgrade(const std::string& itemName) {
    return AnyOf(ConfigsManager::Instance()->GetRestConfig(-1).spineTimeScaleItems,
                 [&](const SpineTimescaleByItem& speeds) { return speeds.itemName == itemName; });
}

void RestaurantUpgradeManager::UpdateCoinOfServeItemList() {
    const std::vector<UpgradeData>* rows = APIManager::Instance()->GetUpgradeDatas();
    const bool debugMode = DeveloperSeam::IsDebugRun();
    if (!rows && !debugMode) throw Error("UpdateCoinOfServeItemList null data (file upgrade_config.json)");

    // Points into a std::map, whose entries stay in place when other restaurants are added.
    // Existing dish entries are updated below, not replaced, so a repeated call keeps their
    // servedCount.
    current = &stuffs[GameplayManager::CurrentRestaurant];
    for (const ServeItemIngredients& dish : ConfigsManager::Instance()->GetRestConfig(-1).serveItemIngredients) {
        // Rows may be null in a debug run, where this choice keeps them from being dereferenced.
        // Pricing comes before the entry is created, so a new dish whose price throws adds none.
        const int coins = debugMode ? kDebugDishPrice : PriceOf(dish, *rows);
        ServeItemInfo& info = current->coinOfServeItems[dish.serveItemName];
        info.coins = coins;
        if (!debugMode) info.toppingsNumber = dish.toppingsNumber;
    }
}

// Returns the stored record itself, so changes made through the reference persist. It also throws
// while no restaurant is selected.
ServeItemInfo& RestaurantUpgradeManager::CoinOfServeItem(const std::string& dishName) {
    if (ServeItemInfo* info = current ? current->coinOfServeItems.Find(dishName) : nullptr) return *info;
    throw ExceptionMan::GetException_File(ConfigsManager::Instance()->GetFilepath(GameplayManager::CurrentRestaurant),
                                          {"CoinOfServeItem", "Not found name", dishName});
}

void RestaurantUpgradeManager::OnSetupLevel() {
    if (!current) return;
    for (auto& [dish, info] : current->coinOfServeItems) info.servedCount = 0;
}

int RestaurantUpgradeManager::CountServedDishes() const {
    int count = 0;
    for (const auto& [dish, info] : CurrentServedInfos()) count += info.servedCount;
    return count;
}

const RestaurantUpgradeManager::ServeItemInfos& RestaurantUpgradeManager::CurrentServedInfos() const {
    static const ServeItemInfos none;
    return current ? current->coinOfServeItems : none;
}

void RestaurantUpgradeManager::UpgradeItem(int rest, const std::string& upgradeName) {
    std::vector<std::string>& queue = stuffs[rest].newUpgradeItems;
    if (!Contains(queue, upgradeName)) queue.push_back(upgradeName);
}

void RestaurantUpgradeManager::CheckAndUpgrade(int rest) {
    std::vector<std::string>& queue = stuffs[rest].newUpgradeItems;
    if (queue.empty()) return;
    while (!queue.empty()) {
        const std::string itemName = ConfigsManager::Instance()->GetItemNameFromUpgradeName(queue.front());
        LoadRestaurantManager::Instance()->UpgradeItem(rest, itemName);
        // Removed only after the upgrade has been applied, so one that throws stays queued.
        // OnAfterUpgradeAll then runs once for the whole batch.
        queue.erase(queue.begin());
    }
    RestaurantController::Instance()->OnAfterUpgradeAll();
}

void RestaurantUpgradeManager::CheckAndUpgradeBeforeLoadingRest(int rest) {
    stuffs[rest].newUpgradeItems.clear();
}

void RestaurantUpgradeManager::Dispose(int rest) {
    // Cleared whichever restaurant is disposed, because current points into stuffs and its entry
    // may be the one removed. Until prices are updated again, the served count reads as zero.
    current = nullptr;
    ZanforUtilities::DisposeDictionary(stuffs, rest);
}

}  // namespace Gameplay
