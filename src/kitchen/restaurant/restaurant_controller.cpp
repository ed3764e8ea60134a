/*
 * Answers questions about the kitchen's items and passes level events, upgrades and new speeds on
 * to them. Two maps work together: rawContainers_s holds the data of each item, while
 * hierachyItems_s holds the built ones, so a name can have data and no item when the screen's
 * shape leaves it out. Many lookups therefore accept a missing item. Upgrade rows come from
 * APIManager, and timers are reached through GeneralResourcesManager.
 */
#include "kitchen/restaurant/restaurant_controller.h"

#include "data/config/upgrade_data.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/exception_man.h"
#include "foundation/utilities/device.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/restaurant/general_resources_manager.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/customers/caching_food_order.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "progression/rules/api_level_support.h"

namespace Gameplay {
namespace {

// Upgrade rows use their own names, so the item name is translated first. Null means either no
// list or no matching row; of several matching rows the first one counts.
const UpgradeData* FirstUpgradeRow(const std::string& itemName, const std::vector<UpgradeData>* rows) {
    if (!rows) return nullptr;
    const std::string upgradeName = ConfigsManager::Instance()->GetUpgradeNameFromItemName(itemName);
    return FindIf(*rows, [&](const UpgradeData& row) { return row.configName == upgradeName; });
}

}  // namespace

COMPONENT_FIELDS(RestaurantController);

HierachyItem* RestaurantController::TryGetHierachyItem(const std::string& name) const {
    return hierachyItems_s.GetOr(name);
}

HierachyItem& RestaurantController::GetHierachyItem(const std::string& name) const {
    if (HierachyItem* item = TryGetHierachyItem(name)) return *item;
    throw ExceptionMan::GetException_File(LoadRestaurantManager::path, {"Not found item", name});
}

// Finds data even for an item that was not built, so a result here does not mean that
// TryGetHierachyItem finds one.
const RestaurantItemComponentsContainer* RestaurantController::FindContainer(const std::string& itemName) const {
    return rawContainers_s.GetOr(itemName).get();
}

void RestaurantController::OnSetupLevel(bool cleanPreviousPlay) {
    if (cleanPreviousPlay) {
        for (const auto& [name, item] : hierachyItems_s) {
            // Items that the scene starts with stay as they are; the others are switched off.
            if (!item->ItemData().createdWhenLoadScene) item->SetActiveAll(false, true);
        }
        PerformBoostIcons(IMAGE_MEANING_TYPE::IMAGE_MEANING_TYPE_COUNT, false);
    }
    // Speeds are brought up to date before the items get their own OnSetupLevel below.
    UpdateTimescalesDurationsFrom_BoostTime(false);

    const std::vector<UpgradeData>* rows = APIManager::Instance()->GetUpgradeDatas();
    if ((!rows || rows->empty()) && !DeveloperSeam::IsDebugRun()) {
        // Missing rows are logged and do not stop the level; the items are given the same pointer,
        // which may be null.
        Log::Error("OnSetupLevel of RestController - GetUpgradeDatas null");
    }
    for (const auto& [name, item] : hierachyItems_s) item->OnSetupLevel(rows);
}

void RestaurantController::OnStartGameplay() {
    for (const auto& [name, item] : hierachyItems_s) item->CheckAndSetCurrentCreationSpineState();
}

// For each item the configured speed comes first and the boost second, so the boost is applied to
// fresh values. With instant set, the item is also told to convert to boost time or back.
void RestaurantController::UpdateTimescalesDurationsFrom_BoostTime(bool instant) {
    for (const auto& [name, item] : hierachyItems_s) {
        item->CheckAndUpdateTimescaleDurationsFrom_Config(true);
        item->UpdateTimescaleDurationsFrom_BoostTime(instant);
        if (instant) item->ConvertToBoostTimeOrBackToNormal();
    }
}

void RestaurantController::SwitchModeInSameRest() {
    for (const auto& [name, item] : hierachyItems_s) item->UpdateTimescaleDurationsFrom_Auto();
}

void RestaurantController::OnNextEndlessLevel(bool pre) {
    if (pre) return;
    // Endless speeds are optional, and a listed item that this kitchen lacks is passed over.
    const auto& endlessSpeeds = ConfigsManager::Instance()->GetRestConfig(-1).spineTimeScaleItems_Endless;
    if (endlessSpeeds && !endlessSpeeds->empty()) {
        for (const SpineTimescaleByItem& speeds : *endlessSpeeds) {
            HierachyItem* item = TryGetHierachyItem(speeds.itemName);
            if (item) item->CheckAndUpdateTimescaleDurationsFrom_Config(true);
        }
        // The loop above has just renewed speeds from the config, so a running boost has to be
        // applied again on top of them.
        if (GameplayManager::Instance()->IsUsingBoost_FlashFry) UpdateTimescalesDurationsFrom_BoostTime(true);
    }
    for (const auto& [name, item] : hierachyItems_s) {
        // Timers are run again just for items whose cook time changed. Such an item needs an entry
        // in foodTimers, or the call throws.
        if (item->UpdateCookTime()) GeneralResourcesManager::Instance()->CheckAndReRunAllFoodTimers(name);
    }
}

bool RestaurantController::IsUnlockedItem(const std::string& itemName) const {
    if (DeveloperSeam::IsDebugRun() || APILevelSupport::IsLevelReplay()) return true;
    const std::vector<UpgradeData>* rows = APIManager::Instance()->GetUpgradeDatas();
    if (!rows) throw Error("Data upgrade null!");
    const UpgradeData* row = FirstUpgradeRow(itemName, rows);
    if (!row) throw Error("Data upgrade not found at item: " + itemName);
    // The unlocking level itself counts: with unlockAt 5, level 4 gives false and level 5 gives
    // true.
    return GameplayManager::CurrentLevel >= row->unlockAt;
}

bool RestaurantController::IsUnlocked(const std::string& itemName, const std::vector<UpgradeData>* upgradeDatas) const {
    if (GameplayManager::IsEndless || DeveloperSeam::IsDebugRun()) return true;
    const UpgradeData* row = FirstUpgradeRow(itemName, upgradeDatas);
    // The missing row is tested first, which also keeps the last comparison from reading through
    // null.
    const bool unlocked = !row || APILevelSupport::IsLevelReplay() || GameplayManager::CurrentLevel >= row->unlockAt;
    if (DeveloperSeam::IsUnlockedForDebug(itemName)) {
        Log::Info(Format("{}, is unlocked: {}, unlock at: {}, current lv: {}", itemName, Strings::ToString(unlocked),
                         row ? std::to_string(row->unlockAt) : "dataNull-SoAlwaysUnlocked",
                         GameplayManager::CurrentLevel));
    }
    return unlocked;
}

// With creation conditions the answer is the free part of the allowed quantity: 3 allowed and 1
// active leaves 2. Without them it is the full number of positions, whatever is active. An unknown
// name gives 0.
int RestaurantController::GetMaxNumberCanCreateNow(const std::string& itemName, int currentQuantity) const {
    const RestaurantItemComponentsContainer* container = FindContainer(itemName);
    if (!container) return 0;
    return container->creationConditionsData ? currentQuantity - GetActiveCount(itemName) : GetTotalPositions(itemName);
}

// Throws for a name without data, so callers check the container first, as
// GetMaxNumberCanCreateNow does.
int RestaurantController::GetTotalPositions(const std::string& itemName) const {
    return rawContainers_s.at(itemName)->restaurantItemData.value().GetTotalPositions();
}

int RestaurantController::GetActiveCount(const std::string& itemName) const {
    const HierachyItem* item = TryGetHierachyItem(itemName);
    return item ? item->ActiveCount() : 0;
}

std::string RestaurantController::GetQuantityUpgradeIndexFromItemName(const std::string& itemName) const {
    const RestaurantItemComponentsContainer* container = FindContainer(itemName);
    if (!container || !container->creationConditionsData) return {};
    return container->creationConditionsData->quantityUpgradeIndexFromItemName;
}

HierachyItemPart* RestaurantController::CreateItem(const std::string& itemName, int quantity, const PlaySpine& play) {
    HierachyItem* item = TryGetHierachyItem(itemName);
    if (!item) throw Error("CreateItem() Not found item name: " + itemName);
    // A request for more than fits is cut down without an error: asking for 5 when 2 can be
    // created passes on 2.
    const int count = std::min(quantity, GetMaxNumberCanCreateNow(itemName, item->CurrentQuantity));
    return item->InverseActive(false, count, true, play);
}

bool RestaurantController::SetState(const std::string& itemName, const SpineState& from, int targetIndex,
                                    const std::string& to, bool loop, bool clearTrack) {
    HierachyItem* item = TryGetHierachyItem(itemName);
    // An item that is not in the kitchen gives false.
    return item && item->SetState(from, targetIndex, to, loop, clearTrack);
}

// An upgrade may belong to an item that this screen's shape leaves out.
void RestaurantController::UpdateUpgrade(const std::string& itemName, bool isAtlas, bool hasUpgradeSkins) {
    if (HierachyItem* item = TryGetHierachyItem(itemName)) item->UpgradeAll(isAtlas, hasUpgradeSkins);
}

void RestaurantController::UpdateUpgrade(const std::string& itemName, const Sprite& sprite) {
    // The sprite is stored in the data even when the item was not built. InstantiateNewGo takes
    // this sprite before it turns to the atlas.
    rawContainers_s.at(itemName)->object_s.sprite = sprite;
    if (HierachyItem* item = TryGetHierachyItem(itemName)) item->UpgradeAll(sprite);
}

// The order matters: items take their new positions first, because UpdateTimersPosition reads
// where their parts stand. Run the other way round, the timers would stay beside the old places.
void RestaurantController::OnAfterUpgradeAll() {
    for (const auto& [name, item] : hierachyItems_s) {
        item->CheckAndUpdateTimescaleDurationsFrom_Config(true);
        item->UpdatePositions();
        item->UpdateSpritesForCollection();
    }
    RestaurantUpgradeManager::Instance()->UpdateCoinOfServeItemList();
    GeneralResourcesManager::Instance()->UpdateTimersPosition();
    CachingFoodOrder::Instance()->ClearCacheFoodOrder(false);
}

void RestaurantController::SpineInfo() const {
    // Problems come back as text and land on the clipboard like an answer. For "Pan,1" the item is
    // Pan and the position 1; fields after the second are ignored.
    const auto answer = [this](const std::string& question) -> std::string {
        if (question.empty()) return "clip empty";
        const std::vector<std::string> fields = Strings::Split(question, ',');
        if (fields.size() < 2) return "arr emtpy";
        const HierachyItem* item = TryGetHierachyItem(fields[0]);
        return item ? item->GetSpineInfo(Strings::ParseInt(fields[1])) : "not found item: " + fields[0];
    };
    Vostrel::Utilities::SetClipboard(answer(Vostrel::Utilities::Clipboard()));
}

}  // namespace Gameplay
