/*
 * Loads the shared configuration and those of single restaurants when first needed, keeps them,
 * and answers questions about the tunables in them. Getters reach the data through Main() or
 * GetRestConfig(), which throw if the file cannot be read, so callers need no load call first.
 * Values that depend on the restaurant or customer are looked up among the overrides, with the
 * shared default as fallback. The gem prices come from the global table instead. The launch effect
 * runs as a coroutine with input switched off.
 */
#include "kitchen/config/configs_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/exception_man.h"
#include "foundation/utilities/input.h"
#include "kitchen/common/data_file_reader.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/customers/customers_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "level/tutorial/tutorial_manager.h"

namespace Gameplay {
namespace {

constexpr const char* kFileNotFound = "File not found: ";
constexpr float kLaunchDelay = 0.1f;
constexpr float kLaunchInterval = 0.08f;

// The last entry also stands for all later ones.
int EntryOrLast(const std::vector<int>& entries, int index) {
    // With {5, 10, 20}, index 1 gives 10, index 7 gives 20 and a negative index gives 5. An empty
    // list gives 0.
    return entries.empty() ? 0 : entries[std::clamp(index, 0, Count(entries) - 1)];
}

float ValueForCurrentRestaurant(const std::vector<Vostrel::IntFloat>& overrides, float fallback) {
    const auto* entry =
        FindIf(overrides, [](const auto& each) { return each.value_1 == GameplayManager::CurrentRestaurant; });
    return entry ? entry->value_2 : fallback;
}

// Null while there is no customers manager or no references for the current customers. Callers
// take null as the new seat layout.
const CustomerItemDataInRest* CurrentCast() {
    const CustomerReferences* references =
        CustomersManager::IsInstanced() ? CustomersManager::Instance()->GetCurrentCustomerReferences() : nullptr;
    return references ? &references->customerItemDataInRest : nullptr;
}

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

// Keeps input off for as long as it lives, so that an effect which is cut short still gives it back.
class InputPause {
public:
    InputPause() { Vostrel::Utilities::SetActiveEventSystem(false); }
    // A copy would switch input back on when it is destroyed, while the first pause still runs.
    InputPause(const InputPause&) = delete;
    ~InputPause() {
        // If input was already off at the start it stays off, so a pause made elsewhere is not
        // ended here.
        if (wasActive) Vostrel::Utilities::SetActiveEventSystem(true);
    }

private:
    // Members are initialised before the constructor body runs, so this holds the state from
    // before the switch-off.
    const bool wasActive = Vostrel::Utilities::ActiveEventSystem();
};

}  // namespace

// A failed read leaves main null, so the next call tries again.
bool ConfigsManager::LoadWholeConfig() {
    if (main) return true;
    const std::string file = std::string(ZanforUtilities::WHOLE_CONFIGS_FILENAME) + ZanforUtilities::DATA_EXTENSION;
    main = ReadDataFile<Configs>(file, ZanforUtilities::GetGeneralFolderPath(true) + file, kFileNotFound);
    // Runs once, on the load that succeeds, because later calls return early. The female names go
    // first.
    if (main && !DeveloperSeam::IsDebugRun()) APIManager::Instance()->SetupSounds(main->females, main->males);
    return main != nullptr;
}

bool ConfigsManager::LoadGameplayConfig(int rest) {
    if (gameplayConfigs.contains(rest)) return true;
    const auto config = ReadDataFile<GameplayConfig>(
        ZanforUtilities::GetRestaurantFileId(rest, ZanforUtilities::GAMEPLAY_CONFIGS_FILENAME), GetFilepath(rest),
        kFileNotFound);
    // Failures are not stored, so a restaurant whose file could not be read is tried again on the
    // next request.
    if (config) gameplayConfigs[rest] = config;
    return config != nullptr;
}

Configs& ConfigsManager::Main() {
    if (!LoadWholeConfig()) throw Error(Format("{} could not be read", ZanforUtilities::WHOLE_CONFIGS_FILENAME));
    return *main;
}

GameplayConfig& ConfigsManager::GetRestConfig(int rest) {
    // Any number below 1 stands for the current restaurant.
    if (rest < 1) rest = GameplayManager::CurrentRestaurant;
    if (!LoadGameplayConfig(rest)) throw Error(Format("(Impossible!) Cant load rest configs of rest: {}", rest));
    return *gameplayConfigs[rest];
}

std::string ConfigsManager::GetFilepath(int rest) const {
    const Ref<LoadRestaurantManager> loader = LoadRestaurantManager::Instance();
    // Without a loader the file counts as being on the device. The extension is added for device
    // files and left off for resources.
    const bool onDevice = !loader || loader->LoadResourceFromLocal(rest);
    return ZanforUtilities::GetRestaurantFolderPath(rest, true, !onDevice) +
           ZanforUtilities::GAMEPLAY_CONFIGS_FILENAME + (onDevice ? ZanforUtilities::DATA_EXTENSION : "");
}

void ConfigsManager::Reset(int rest) {
    ZanforUtilities::DisposeDictionary(gameplayConfigs, rest);
}

bool ConfigsManager::IsGamePlayMode(MODE_GAMEPLAY mode, int code) {
    const std::vector<ModeGameplayArray>& table = Main()._ModeGameplayArrays;
    // Codes start at 1. In the built-in table code 2 is index 1, which holds TIME and COIN. Code 0
    // or one past the end has no modes, so the answer is false.
    return IsIndexIn(table, code - 1) && Contains(table[code - 1].modes, mode);
}

int ConfigsManager::GemsToContinueWhenNMT(int index) const {
    return EntryOrLast(Global().gemsToContinueWhenNMT, index);
}

int ConfigsManager::GemsToContinueWhenNMC(int index) const {
    return EntryOrLast(Global().gemsToContinueWhenNMC, index);
}

int ConfigsManager::GemsToContinue(int index) const {
    return EntryOrLast(Global().gemsToContinueWhenNSC, index);
}

int ConfigsManager::GetRewardCombo(int count) {
    const int step = count + 1 - Main()._ServeTimesToCombo;
    // With 3 serves to a combo, count 2 is step 0 and earns the first reward, while count 1 is
    // step -1 and earns nothing. The sign has to be tested here, since EntryOrLast would turn a
    // negative step into the first reward. Long combos keep earning the last one.
    return step < 0 ? 0 : EntryOrLast(Main()._RewardCombos, step);
}

const SpecificScreenScaleData* ConfigsManager::SpecificScreenScaleDataFromWholeConfig() {
    const auto* own = FindIf(Main()._OverrideSpecificScreenScaleDatas,
                             [](const auto& each) { return each.restaurant == GameplayManager::CurrentRestaurant; });
    const Vec2 screen = Screen::Size();
    // Long side over short side, so portrait and landscape give the same ratio, never below 1.
    const float ratio = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
    // The first entry whose bound is above the ratio wins, so entries must be in ascending order.
    // A 1920 by 1080 screen has about 1.78 and, with bounds 1.5 and 2.0, takes the second. Null if
    // no bound is large enough. A restaurant's own list replaces the default one entirely, even
    // when nothing in it matches.
    return FindIf(own ? own->data : Main()._DefaultSpecificScreenScaleData,
                  [&](const SpecificScreenScaleData& each) { return each.smallerThanRadio > ratio; });
}

float ConfigsManager::CustomerMoveTime() {
    return ValueForCurrentRestaurant(Main()._CustomerMoveTime, Main()._DefaultCustomerMoveTime);
}

const CustomerAnimationState& ConfigsManager::GetCustomerAnimationState(const std::string& cusName) {
    const auto* own =
        FindIf(Main()._OverrideCustomerAnimationState, [&](const auto& each) { return each.cusName == cusName; });
    // An override that names the customer but has no state also falls back to the default.
    return own && own->state ? *own->state : Main()._DefaultCustomerAnimationState;
}

bool ConfigsManager::IsNewCustomerOrder() const {
    const CustomerItemDataInRest* cast = CurrentCast();
    return !cast || cast->useNewPos == 1;
}

float ConfigsManager::GetOrderFoodPanelWorldPositionY() {
    return ValueForCurrentRestaurant(Main()._OrderFoodPanelWorldPositionY, Main()._DefaultBubbleWorldPositionY);
}

float ConfigsManager::GetOrderFoodPanelOffset_X(const std::string& nameCus, bool& newCusPosition) {
    const CustomerItemDataInRest* cast = CurrentCast();
    // Set before the lookup because it picks the list to search. The fallback offset is the same
    // for both layouts.
    newCusPosition = !cast || cast->useNewPos != 0;
    const auto* own =
        FindIf(newCusPosition ? Main()._OverrideOrderFoodPanelOffset_X : Main()._OverrideOrderFoodPanelOffset_X_OLD,
               [&](const Vostrel::StringFloat& each) { return each.s == nameCus; });
    return own ? own->f : static_cast<float>(Main()._OrderFoodPanelOffset_X);
}

const Vostrel::FloatColor32AsString& ConfigsManager::OrderPanelTimeBar(bool sad) {
    return sad ? Main()._OrderPanelTimeBar_Sad : Main()._OrderPanelTimeBar_Angry;
}

Color ConfigsManager::GetFoodTimerBGColor(FOOD_TIMER_TYPE type, Color defaultColor) {
    const int index = static_cast<int>(type);
    // The enum's number is the index into the table, so a type without an entry gets the caller's
    // colour.
    if (!IsIndexIn(Main()._FoodTimerType, index)) return defaultColor;
    Color color = Main()._FoodTimerType[index].background.Value();
    // Keeps the configured colour but makes it fully transparent.
    if (type == FOOD_TIMER_TYPE::BOOST_TIME) color.a = 0;
    return color;
}

void ConfigsManager::SetPreventTut() {
    // Reads main directly instead of through Main(), so this neither loads the configuration nor
    // throws when it is absent.
    if (DeveloperSeam::IsDebugRun() || !main) return;
    APIManager* api = APIManager::Instance();
    for (const PreventTut& guard : main->preventTuts) {
        if (guard.rest != GameplayManager::CurrentRestaurant) continue;
        if (api->IsFinishedTutorial(TutorialEvent::None, guard.rest, guard.levelToPrevent, 1)) continue;
        // The level being played keeps its tutorial. For a guard with restaurant 2, levelNeedToWin
        // 8 and levelToPrevent 5, the tutorial of level 5 is marked finished once level 8 counts
        // as a replay, but not while level 5 itself is running.
        if (ZanforUtilities::IsCurrentEqualsLevel(guard.levelToPrevent, 1)) continue;
        if (api->IsReplay(guard.rest, guard.levelNeedToWin, 1)) {
            api->SetFinishedTutorial(TutorialEvent::None, guard.rest, guard.levelToPrevent, 1, false);
        }
    }
}

bool ConfigsManager::CurrentHasTutorial() {
    // Loading comes first so that an unreadable file gives false; GetRestConfig() alone would
    // throw.
    return LoadGameplayConfig(GameplayManager::CurrentRestaurant) &&
           AnyOf(GetRestConfig().tutorialLevels, [](const Vostrel::IntInt& level) {
               return ZanforUtilities::IsCurrentEqualsLevel(level.value_1, level.value_2);
           });
}

std::string ConfigsManager::GetItemNameFromUpgradeName(const std::string& upgradeName) {
    const auto* pair =
        FindIf(GetRestConfig().nameConventions, [&](const auto& each) { return each.upgradeName == upgradeName; });
    // A name without a pair is returned unchanged, so the table needs just the items whose two
    // names differ. The reverse lookup below works the same way.
    return pair ? pair->itemName : upgradeName;
}

std::string ConfigsManager::GetUpgradeNameFromItemName(const std::string& itemName) {
    const auto* pair =
        FindIf(GetRestConfig().nameConventions, [&](const auto& each) { return each.itemName == itemName; });
    return pair ? pair->upgradeName : itemName;
}

void ConfigsManager::UpdateLevelsSpineTimescale(const HierachyItem* item, const Vostrel::SpineController* animation,
                                                const std::string& itemName) {
    // Every entry with this item name is updated, while the endless variant updates the first
    // match. The null argument takes the place of the endless rows.
    for (SpineTimescaleByItem& speeds : GetRestConfig().spineTimeScaleItems) {
        if (speeds.itemName == itemName) speeds.UpdateLevels(nullptr, item, animation);
    }
}

bool ConfigsManager::UpdateLevelsSpineTimescale_Endless(const std::vector<GameplayDataRowEndless>& rows,
                                                        const HierachyItem* item,
                                                        const Vostrel::SpineController* animation) {
    if (!item) return false;
    auto& table = GetRestConfig().spineTimeScaleItems_Endless;
    // The table is optional in the file, but endless play needs it: an absent table throws, while
    // an empty one is accepted.
    if (!table) {
        throw ExceptionMan::GetException_File(GetFilepath(GameplayManager::CurrentRestaurant),
                                              {"UpdateLevelsSpineTimescale_Endless is null"});
    }
    if (auto* speeds = FindIf(*table, [&](const auto& each) { return each.itemName == item->Name; })) {
        speeds->UpdateLevels(&rows, item, animation);
    }
    // True does not mean that speeds were found: an item without an entry also ends here, and
    // false is kept for a null item.
    return true;
}

Routine ConfigsManager::PlayLaunchEffect_CRT() {
    // A copy, so that the list stays valid across the waits even if the configuration is replaced
    // meanwhile.
    const std::vector<std::string> names = GetRestConfig().launchEffectItems;
    if (TutorialManager::HasTutorial() || names.empty()) co_return;

    // Created after the early exit, so that a launch with nothing to play leaves input alone. It
    // lives in the coroutine's frame and gives input back when the routine ends or is destroyed.
    const InputPause pause;
    co_await WaitSeconds(kLaunchDelay);
    for (const std::string& name : names) {
        // Fetched again for each item, because the kitchen may be gone after a wait.
        const Ref<RestaurantController> kitchen = RestaurantController::Instance();
        if (!kitchen) break;
        HierachyItem* item = kitchen->TryGetHierachyItem(name);
        if (!item) {
            Log::Error("not found: " + name);
        } else if (item->PlayLaunchEffect()) {
            // Items that play nothing cost no time. Five that do play keep input off for about 0.1
            // + 5 * 0.08 = 0.5 seconds, as the last one is waited for too.
            co_await WaitSeconds(kLaunchInterval);
        }
    }
}

}  // namespace Gameplay
