/*
 * Takes a level from its choice to a kitchen that is set up, reporting progress on the way.
 * LoadGameplay writes the choice into GameplayManager's static state, unloads another restaurant's
 * kitchen and starts Run, which either reuses a kitchen found in stuffs or builds one step by
 * step. Both ways end in Request::Finish, after a wait or an animated progress run. An exception
 * during the build goes to Abandon, which drops what was built and raises LoadFailed. The choice
 * must be written first, because later steps read the restaurant from GameplayManager.
 */
#include "level/restaurant_loader/load_restaurant_manager.h"

#include "content/bundles/asset_bundle_game_play.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "foundation/bundles/atlas_hub.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/diagnostics/exception_man.h"
#include "foundation/diagnostics/time_measure.h"
#include "foundation/utilities/nodes.h"
#include "foundation/values/bool_extra.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "kitchen/restaurant/general_resources_manager.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/customers/customers_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_hierachy_manager.h"
#include "level/play/gameplay_manager.h"

using namespace Gameplay;

namespace {

// Progress reported once the named step is done. The values must rise in the order
// LoadRestaurant_CRT runs its steps, or the reported progress would jump back.
constexpr float GENERAL_PERCENT = 10;
constexpr float DATAFILE_PERCENT = 30;
constexpr float PARTS_PERCENT = 50;
constexpr float CUSTOMERS_PERCENT = 60;
constexpr float REST_CONTROLLER_PERCENT = 70;
constexpr float CUSTOMER_SETUP_PERCENT = 80;
constexpr float BUILD_FOOD_TIMERS_PERCENT = 95;
constexpr float kDonePercent = 100;

constexpr const char* kLoadedTodayKey = "IsLoadedAnyLevelToday";
// The whole span starts in LoadGameplay and is ended in Run, in Reuse's tween or in Abandon, so a
// new way out of loading has to end it too.
constexpr const char* kWholeSpan = "LoadRestaurantManager.LoadGameplay";
constexpr const char* kSelectingSpan = "LoadGameplay.P1";
constexpr const char* kLoadingSpan = "LoadGameplay.P2";

// Turns a step's false result into an exception, which unwinds LoadRestaurant_CRT into the catch
// in Run and so leads to Abandon.
void Require(bool stepSucceeded) {
    if (!stepSucceeded) throw Error("Load gameplay fail! (-1%)");
}

// A level or stage of 0 means endless: (0, 0) and (5, 0) both give level 1, stage 0, while (5, 2)
// is kept. Developer overrides are applied last and win, with -1 standing for no forced level or
// stage.
void SelectLevel(int rest, int level, int stage) {
    const bool endless = level < 1 || stage < 1;
    GameplayManager::CurrentLevel = endless ? 1 : level;
    GameplayManager::SetStage(endless ? 0 : stage);
    GameplayManager::CurrentRestaurant = DeveloperSeam::OverrideOr(CHEAT_TAG::CURRENT_REST, rest);

    if (const int forced = DeveloperSeam::OverrideOr(CHEAT_TAG::CURRENT_LEVEL, -1); forced != -1) {
        Log::Warning(Format("cheating level: {}", forced));
        GameplayManager::CurrentLevel = forced;
    }
    if (const int forced = DeveloperSeam::OverrideOr(CHEAT_TAG::CURRENT_STAGE, -1); forced != -1) {
        Log::Warning(Format("cheating stage: {}", forced));
        GameplayManager::SetStage(forced);
    }
}

Ref<Node> RestaurantRoot(int restaurant) {
    const Ref<GameplayHierachyManager> hierarchy = GameplayHierachyManager::Instance();
    Require(hierarchy && hierarchy->screenScalerRectTransform);
    return Vostrel::Utilities::CreateRectTransformGo(Format("Rectaurant {}", restaurant),
                                                     hierarchy->screenScalerRectTransform);
}

// Customers stand in front of the room and behind the counter.
void PlaceCustomers(int restaurant, Ref<Node> root) {
    const Ref<Node> background = root->Find(ZanforUtilities::GO_NAME_BACKGROUND_ITEMS_BEHIND_CUSTOMERS);
    const Ref<Node> customers =
        Vostrel::Utilities::CreateRectTransformGo(ZanforUtilities::GO_NAME_CUSTOMERS_FATHER, root);
    ZanforUtilities::CreateCanvas(customers, false);
    // With the background at index 2 the customers go to 3, just after it. Without a background
    // they go to 0, the first child.
    customers->SetSiblingIndex(background ? background->SiblingIndex() + 1 : 0);
    CustomersManager::Instance()->SetupCustomers(restaurant, customers);
}

}  // namespace

COMPONENT_FIELDS(LoadRestaurantManager, _LoadResourceFromLocal, _LoadResourceFromLocal_General,
                 _LoadResourceFromLocal_Customer, delayLoadingNewAndStartGame, simulateTimeWhenRestAlreadyLoaded);

// What one load carries to its end. It is held by value, since the routine and the tween go on
// after LoadGameplay has returned.
struct LoadRestaurantManager::Request {
    Callback<float> onProgress;
    Action onFinish;
    std::optional<GameplayDataRow> customRow;
    bool startsPlay = false;

    void SetUpLevel(bool cleanPreviousPlay) const {
        // The pointer aims into this request, so it is valid only as long as the request lives.
        GameplayManager::Instance()->OnSetupLevel(cleanPreviousPlay, false, true, customRow ? &*customRow : nullptr);
    }
    void Finish() const {
        onFinish();
        if (startsPlay && !GameplayManager::IsEndless) GameplayManager::Instance()->OnStartGameplay(true);
    }
};

void LoadRestaurantManager::LoadGameplay(int rest, int level, int stage, Callback<float> processCallback,
                                         Action onFinish, bool loadScene,
                                         std::optional<GameplayDataRow> customGamePlayDataRow, bool isShowGoal) {
    // Checked before any state changes, so a bad call leaves the present level as it was. Zero
    // passes for level and stage because it asks for endless.
    if (rest < 1 || level < 0 || stage < 0) {
        throw ExceptionMan::GetException("LoadGameplay with params fail!", rest, level, stage);
    }
    TimeMeasure::Instance()->Start(kWholeSpan);
    TimeMeasure::Instance()->Start(kSelectingSpan);
    SelectLevel(rest, level, stage);
    // A page still gliding under the loading screen would make another restaurant current under this kitchen.
    letGoOfMap();
    // Compares against CurrentRestaurant, so it must follow SelectLevel. Ahead of it, the old
    // restaurant would match itself and stay loaded.
    CheckAndUnloadPreviousRest();
    SetIsLoadedAnyLevelToday();
    TimeMeasure::Instance()->End(kSelectingSpan);
    StartRoutine(Run({processCallback, onFinish, customGamePlayDataRow, loadScene && !isShowGoal}));
}

void LoadRestaurantManager::LoadGameplayEndless(int rest, Callback<float> processCallback, Action onFinish,
                                                bool loadScene) {
    const auto finish = [onFinish] {
        onFinish();
        // Request::Finish does not start an endless level, so a debug run starts it here, after
        // the caller's own callback.
        if (DeveloperSeam::IsDebugRun()) GameplayManager::Instance()->OnStartGameplay(true);
    };
    LoadGameplay(rest, 0, 0, processCallback, finish, loadScene);
}

Routine LoadRestaurantManager::Run(Request request) {
    // Read back instead of passed in, because a developer override may have replaced the caller's
    // restaurant.
    const int rest = GameplayManager::CurrentRestaurant;
    try {
        if (const auto hierarchy = GameplayHierachyManager::Instance()) hierarchy->SetIsActive(true);
        if (IsLoadedRestaurant(rest)) {
            Reuse(request);
            co_return;
        }
        TimeMeasure::Instance()->Start(kLoadingSpan);
        RestaurantUpgradeManager::Instance()->CheckAndUpgradeBeforeLoadingRest(rest);
        co_await LoadRestaurant_CRT(rest, !LoadResourceFromLocal(rest), request.onProgress);
        request.SetUpLevel(false);
    } catch (const std::exception& error) {
        // Listeners get the text through LoadFailed, and the rethrow still lets the error leave
        // the routine.
        Abandon(error.what());
        throw;
    }
    // From here on the kitchen counts as loaded. This part lies outside the try, so an error
    // thrown by onFinish does not tear the kitchen down.
    co_await WaitRealSeconds(delayLoadingNewAndStartGame);
    TimeMeasure::Instance()->End(kLoadingSpan);
    TimeMeasure::Instance()->End(kWholeSpan);
    request.Finish();
}

// The short way for a restaurant that is still built: it applies upgrades, sets the level up over
// the previous play and runs the progress from 0 to 100 on a timer, as there is nothing to wait
// for.
void LoadRestaurantManager::Reuse(const Request& request) {
    RestaurantUpgradeManager::Instance()->CheckAndUpgrade(GameplayManager::CurrentRestaurant);
    request.SetUpLevel(true);
    // The kitchen still stands as the last play left it, so it is switched only when the mode
    // differs: endless after endless skips this, endless after a normal level does not.
    if (GameplayManager::IsEndless != Vostrel::Utilities::IsTrue(GameplayManager::LastPlayModeIsEndless)) {
        RestaurantController::Instance()->SwitchModeInSameRest();
    }
    // The completion handler copies the request, because Run returns straight after Reuse and its
    // own copy is gone before the tween ends.
    Tween::Value(0, kDonePercent, simulateTimeWhenRestAlreadyLoaded, request.onProgress)
        .SetEase(Ease::Linear)
        .OnComplete([request] {
            TimeMeasure::Instance()->End(kWholeSpan);
            request.Finish();
        });
}

Routine LoadRestaurantManager::LoadRestaurant_CRT(int restaurant, bool fromResources, Callback<float> report) {
    bool loaded = false;
    // The result is checked on the next line, so the callback has to run before Load returns.
    GeneralResourcesManager::Instance()->Load([&](bool success) { loaded = success; });
    Require(loaded);
    report(GENERAL_PERCENT);

    Require(ConfigsManager::Instance()->LoadGameplayConfig(restaurant));
    Require(GameplayDataManager::Instance()->CheckAndLoad(restaurant));
    report(DATAFILE_PERCENT);

    RestaurantUpgradeManager::Instance()->UpdateCoinOfServeItemList();
    const Ref<Node> root = RestaurantRoot(restaurant);
    // Stored before the parts load, so that Abandon can destroy a root that is only half filled.
    restaurantRoot = root;
    std::optional<Containers> containers = LoadParts(restaurant, fromResources);
    Require(containers.has_value());
    report(PARTS_PERCENT);

    LoadMapCommonAtlas();
    CustomersManager::Instance()->LoadCustomers(restaurant, [&](const auto* cast) { loaded = cast != nullptr; });
    Require(loaded);
    report(CUSTOMERS_PERCENT);

    // Starts as false and is shared by the callback and the wait, because the controller may
    // report after this routine has suspended. Shared ownership keeps the flag alive for whichever
    // of them lasts longer.
    const auto built = std::make_shared<bool>();
    root->AddComponent<RestaurantController>()->SetData(restaurant, std::move(*containers), [built] { *built = true; });
    co_await WaitUntil([built] { return *built; });
    report(REST_CONTROLLER_PERCENT);

    // Looks the background up under the root, so it has to run after whatever adds that node;
    // otherwise the customers land at index 0.
    PlaceCustomers(restaurant, root);
    report(CUSTOMER_SETUP_PERCENT);

    Require(GeneralResourcesManager::Instance()->BuildTimers(root, fromResources));
    report(BUILD_FOOD_TIMERS_PERCENT);
    GameplayManager::Instance()->OnFirstLoadedRestaurant();
    report(kDonePercent);
}

// Loaded once and then kept across restaurants, since it does not depend on the one being loaded.
// A missing atlas throws, which fails the whole load.
void LoadRestaurantManager::LoadMapCommonAtlas() {
    if (DeveloperSeam::IsDebugRun() || MapCommonAtlas) return;
    const Atlas atlas = APIManager::Instance()->LoadMapCommonAtlas();
    if (!atlas) throw Error("LoadMapCommonAtlas is null");
    MapCommonAtlas = std::make_shared<Vostrel::AtlasHub>(atlas);
}

// Half a kitchen must not pass for a loaded one the next time.
void LoadRestaurantManager::Abandon(const std::string& error) {
    Guarded("unloading a restaurant", [] { GameplayManager::Instance()->Dispose(); });
    // Empties stuffs, so IsLoadedRestaurant answers false and a retry takes the full path through
    // LoadRestaurant_CRT.
    Dispose();
    // At once, because a retry in this frame would otherwise build into it.
    DestroyNow(restaurantRoot);
    TimeMeasure::Instance()->End(kLoadingSpan);
    TimeMeasure::Instance()->End(kWholeSpan);
    LoadFailed.Raise(error);
}

void LoadRestaurantManager::CheckAndUnloadPreviousRest(bool force) {
    // With restaurant 2 loaded, choosing another level of 2 keeps the kitchen, while choosing 3
    // disposes of it. `force` disposes in both cases, but not when nothing is loaded.
    if (!stuffs.empty() && (force || !IsLoadedRestaurant(GameplayManager::CurrentRestaurant))) {
        GameplayManager::Instance()->Dispose();
    }
}

void LoadRestaurantManager::Dispose(int rest) {
    ZanforUtilities::DisposeDictionary(stuffs, rest);
}

// Compares the stored day with today's, so the answer turns false by itself when the date changes
// and nothing has to reset it.
bool LoadRestaurantManager::IsLoadedAnyLevelToday() {
    return DataManager::GetDataModel().common->GetString(kLoadedTodayKey) == DateTime::Now().ToShortDateString();
}

void LoadRestaurantManager::SetIsLoadedAnyLevelToday() {
    if (DeveloperSeam::IsDebugRun()) return;
    DataManager::GetDataModel().common->SetString(kLoadedTodayKey, DateTime::Now().ToShortDateString());
}

// In a debug run the public switch decides; otherwise the answer depends on whether the bundle is
// present. The two methods below follow the same pattern.
bool LoadRestaurantManager::LoadResourceFromLocal(int rest) const {
    return DeveloperSeam::IsDebugRun() ? _LoadResourceFromLocal : AssetBundleGamePlay::CheckHasBundleGamePlay(rest);
}

bool LoadRestaurantManager::LoadResourceFromLocal_General() const {
    return DeveloperSeam::IsDebugRun() ? _LoadResourceFromLocal_General : AssetBundleGamePlay::CheckHasBundleGeneral();
}

bool LoadRestaurantManager::LoadResourceFromLocal_Customer() const {
    return DeveloperSeam::IsDebugRun() ? _LoadResourceFromLocal_Customer
                                       : AssetBundleGamePlay::CheckHasBundleCustomer();
}
