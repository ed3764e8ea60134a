/*
 * Builds the links that carry the player's progress forward: opening rewards, stage chests, the
 * update reward, the move to another restaurant, star gifts, deliveries and the daily bonus. Each
 * link either passes control on through next or gives next to the window, animation or callback
 * that takes over. Animations run with touches blocked, and their last callback lifts the block
 * before the chain moves on. Two flags guard against double starts: isPlayAnimUnlockRest during
 * the unlock animation, and Map::isShowingGiftBox from the granting of a chest until the next
 * stage opens.
 */
#include "app/map/map_controller.h"

#include "app/map/map_context.h"
#include "app/map/world_map_controller.h"
#include "app/map/world_map_ui_controller.h"
#include "app/update_reward/ui_update_reward.h"
#include "content/files/file_service.h"
#include "data/config/item_map_configure.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/rewards/game_rewards.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "data/save/data_utils.h"
#include "events/daily_bonus/daily_bonus_manager.h"
#include "events/star_gift/star_gift_box_controller.h"
#include "events/star_gift/star_gift_box_manager.h"
#include "events/star_gift/ui_star_gift_box_claim.h"
#include "foundation/bundles/atlas_hub.h"
#include "foundation/utilities/qavi_utils.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "platform/device.h"
#include "progression/level_select/level_item.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/navigation/ui_unlock_new_rest.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "server/login/support_listener.h"
#include "ui/effects/effect_utils.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/reward_flight/route_setup.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "upgrades/deliveries/upgrade_deliver_controller.h"
#include "upgrades/rules/upgrade_manager.h"

using MapContext::Restaurant;
using Map = APIItemMapSupport;

namespace {

// From this id on, a restaurant gives its opening reward without having been marked for it.
constexpr int kFirstAlwaysRewardedRestaurant = 32;

std::string AppVersion() {
    return platform::Device::Get().Info().appVersion;
}

// An equal version is not older: with the app at 1.5.0, "1.4.0" gives true, while "1.5.0" gives
// false.
bool IsOlderThanApp(const std::string& version) {
    return Qavi::Utilities::QaviUtils::VersionCompare(version, AppVersion()) < 0;
}

// Lifts the touch block and brings back the top bar that CanAutoPopupRewardOpenRest hid for the
// animation. When no animation played, both calls come anyway, so they must do no harm on a normal
// map.
void ShowOpeningReward(int restId, const Action& next) {
    WorldMapUIController::Instance()->HidePreventTouch();
    UITopbarManager::Instance()->ShowTopbarMap();
    if (const auto window = MapContext::OpenThen(UIConstants::UIUnlockNewRest, next).As<UIUnlockNewRest>()) {
        // The claim is saved through this callback and not when the window opens. It holds only
        // the id and looks the save entry up again when it runs, so it keeps no reference to old
        // data.
        const Action markClaimed = [restId] { DataManager::GetDataRes(restId)->SetClaimRewardOpen(1); };
        window->Init(restId, Map::GetRewardUnlockRest(restId), markClaimed, {});
    }
}

// Whether the player has finished the levels on show, and earned their chest. The last stage has a gift of its own.
bool IsStageFinished(int restId) {
    // Suppose 10 levels are on show out of 40. The player must have reached level 10 and hold the
    // keys that level 10 requires. With only 10 levels in the restaurant, or with enough keys to
    // unlock the next restaurant, the answer is false and the stage chest is left out.
    const int level = DataManager::GetRestaurantLevels(restId);
    return level == UISelectLevel::Instance()->NumLevelShow &&
           DataManager::GetRestaurantKeys(restId) >= Map::GetNumKeyRequireLevel(level, restId) &&
           level < Map::GetMaxLevelRestaurant(restId) && !Map::IsInPreviousLastState(restId) &&
           !Map::CheckEnoughKeyToUnlockRest(restId);
}

void OpenNextStage(int restId, const Action& next) {
    // Cleared before the HUD is looked up, so a missing HUD cannot leave the flag set and hold
    // back every later stage chest.
    Map::isShowingGiftBox = false;
    const Ref<WorldMapUIController> hud = WorldMapUIController::Instance();
    if (!hud) return;
    hud->ShowPreventTouch();
    // The list is switched to the new stage before the opening effect runs on it. UnblockAfter
    // then takes over both the touch block and next.
    UISelectLevel::Instance()->OnMapChange(restId);
    UISelectLevel::Instance()->RunFxOpenLevel();
    MapContext::UnblockAfter(2, next);
}

void ShowComingSoon(int restId, const Action& next) {
    // One flag per restaurant: id 12 gives "final_rest12". The notice can therefore come up again
    // once a newer restaurant has become the last one.
    const std::string shownKey = Format("final_rest{}", restId);
    if (restId != Map::GetLastRestaurant() || MapContext::TutorialFlags().GetInt(shownKey) == 1) return next();
    // The flag is set in the action given to the window, not at opening, so a player who quits
    // while the notice is up will see it again.
    const Action markShown = [shownKey, next] {
        MapContext::TutorialFlags().SetInt(shownKey, 1);
        next();
    };
    MapContext::OpenThen(UIConstants::UIPopupComingSoon, markShown);
}

// Scrolls the list of restaurants to one of them, and presses its button once the window has popped in.
void OpenNavigationAt(int restId, void (UINavigation::*press)(int), const Action& onHide) {
    // The list works with positions, not ids, so the id is converted once and the index serves
    // both the scroll and the button press.
    const int index = Map::GetIndexResById(restId);
    const Ref<UINavigation> list = MapContext::OpenThen(UIConstants::UINavigation, onHide).As<UINavigation>();
    if (!list) return;
    list->ScrollToIndex(index, false);
    // The handler arrives as a pointer to a member, which lets callers choose between
    // DownloadRestaurant and Download3 while sharing the scroll and the wait.
    list->onShowCallBack = [list, index, press] { (*list.*press)(index); };
}

void FollowSaveChoice(SupportListener& choice, const Action& next) {
    // Both values are read before the cached choice is reset below, because the rest of the
    // function depends on them.
    const int restId = choice.idRestSync;
    const bool reachesFurther = choice.IsSyncUp();
    // Forgotten first, because a later link may run the chain again.
    choice.ResetCacheChooseData();
    WorldMapController::Instance()->SrollToPageWorldMap(Map::GetLastRestCanPlayNow());
    // A restaurant that can be played now only needs a second scroll, which replaces the one
    // above, and the chain goes on at once. In the other cases the navigation list opens at the
    // restaurant, starts its download and takes next along.
    if (!reachesFurther && Map::RestCanPlayNow(restId)) {
        WorldMapController::Instance()->SrollToPageWorldMap(restId);
        next();
    } else {
        OpenNavigationAt(restId, &UINavigation::DownloadRestaurant, next);
    }
    if (!reachesFurther) Map::CheckRestNeedDownload();
}

// True when the player is on the last but one restaurant, its gift is claimed, and the last one
// has not been played. With rows 1 to 5 that means standing on 4 with 5 unplayed. The size test
// comes first because size() is unsigned, and subtracting 2 from a shorter list would wrap around.
bool IsLastRestaurantWaiting(int restId) {
    const std::vector<ItemMapConfigure>& rows = Map::ListItemMap;
    return rows.size() >= 2 && rows[rows.size() - 2].id_map == restId && Map::GetKeyClaimGiftUnlockRest(restId) == 1 &&
           !Map::PlayerIsPlayRest(rows.back().id_map);
}

// Whether an older version downloaded the restaurant in a form that this one cannot read.
bool NeedsDownloadAgain(int restId) {
    const bool hasOldKey = Map::CheckHasKeyDownloadRest(restId);
    const bool isReady = FileService::Instance()->IsRestaurantReadyToPlay(restId);
    if (!hasOldKey || isReady) return false;
    Log::Info(Format("CanAutoPopNavigation newestRestId={0}  {1}  {2}", restId, Strings::ToString(hasOldKey),
                     Strings::ToString(isReady)));
    return true;
}

Ref<Node> WhereTheStarWasWon() {
    const Ref<UISelectLevel> levels = UISelectLevel::Instance();
    // A value other than -1 marks a replay, for which the star starts from the next-level button.
    // Otherwise it starts from the item of the level that gave it, which may not be in the list,
    // so the caller has to test for null.
    if (APILevelSupport::levelReplayPlayStarAnim != -1) return levels->btnNextLevel->node();
    return levels->GetItemWithLevel(StarGiftBoxManager::addStarLevel);
}

// Turns a failed load into a null result, so that a problem with the pictures costs only the
// delivery window and does not break the chain.
std::shared_ptr<Vostrel::AtlasHub> TryLoadUpgradePictures(int restId) {
    try {
        return LoadRestaurantManager::Instance()->UpgradeSprites_Load(restId);
    } catch (const std::exception& problem) {
        Log::Error(problem.what());
        return nullptr;
    }
}

}  // namespace

Action MapController::CanAutoPopupRewardOpenRest(const Action& next) {
    return Bind([this, next] {
        // The animation already holds the next of the run that started it. Calling next here as
        // well would let the chain overtake the reward.
        if (isPlayAnimUnlockRest) return;
        const int restId = Restaurant();
        DataRestaurant& saved = *DataManager::GetDataRes(restId);
        // Restaurant 31 is offered its reward only if the save asks for it, while 32 gets it
        // without the mark. A reward that has been claimed is skipped in both cases.
        const bool isOffered = saved.NeedShowRewardOpen() == 1 || restId >= kFirstAlwaysRewardedRestaurant;
        if (!isOffered || saved.ClaimRewardOpen()) return next();

        const Action showReward = Bind([this, restId, next] {
            isPlayAnimUnlockRest = false;
            ShowOpeningReward(restId, next);
        });
        // A false result means that no animation will play, so the reward is shown directly. The
        // HUD and top bar are hidden only when there is an animation to watch.
        if (!WorldMapController::Instance()->PlayAnimUnlockRest(restId, showReward)) return showReward();
        WorldMapUIController::Instance()->HideCanvas();
        WorldMapUIController::Instance()->ShowPreventTouch();
        UITopbarManager::Instance()->HideTopbarMap();
        isPlayAnimUnlockRest = true;
    });
}

Action MapController::CanShowGiftBoxUnlockLevelStage(const Action& next) {
    return Bind([this, next] {
        Log::Info("CanShowGiftBoxUnlockLevelStage");
        // The flag keeps a second run from granting the same chest while the first one is still
        // being shown.
        if (!IsStageFinished(Restaurant()) || Map::isShowingGiftBox) return next();
        CreateChestAutoUnlockLevel(DataManager::GetRestaurantLevels(Restaurant()), Restaurant(), next);
    });
}

void MapController::CreateChestAutoUnlockLevel(int level, int restId, const Action& next) {
    const Ref<LevelItem> keyItem = UISelectLevel::Instance()->itemLevelKey;
    const GameRewards reward = Map::GetRewardByLevel(restId, level);
    // The mark and the grant are stored in one frame, so that leaving during the flight loses nothing.
    APILevelSupport::SetKeyClaimGiftState(restId, level);
    GameUtils::SaveGameRewards(reward, false, {{"change_type", "UNLOCK_LEVEL"}, {"location", "MAP"}});
    Map::isShowingGiftBox = true;
    APILevelSupport::GetListLevelRecoment();

    Log::Info(Format("CreateChestAutoUnlockLevel {}", keyItem->node().Path()));
    // The routine starts only after the item has put its own chest away. The item is tested again
    // inside the callback, as it may have been destroyed by then.
    keyItem->OffChestWhenPlayRouteFly(Bind([this, keyItem, reward, restId, next] {
        if (keyItem) StartRoutine(IECreatRouteFly(keyItem->btnGiftBox->node(), reward, restId, next, 0));
    }));
}

// The parameters are taken by value on purpose: the routine is suspended at co_await and goes on
// after its caller has returned, when references to the caller's variables would dangle.
Routine MapController::IECreatRouteFly(Ref<Node> giftButton, GameRewards reward, int restId, Action next, float delay) {
    co_await WaitSeconds(delay);
    const Ref<UISelectLevel> levels = UISelectLevel::Instance();
    // The button is tested after the wait; if it has gone, the flight starts from the default
    // position. The reward itself was saved before this routine began. The claim callback opens
    // the next stage, which clears the gift box flag and carries next on.
    const GiftBoxArgs chest{
        .routeSetup =
            Qavi::Tools::RouteSetup::From(giftButton ? giftButton->Position() : Vec2(), levels->scaleRouteFly),
        .gameReward = reward,
        .onClaimCb =
            [restId, next] {
                WorldMapController::OnCheckShowUITopbar();
                OpenNextStage(restId, next);
            },
        .speedModifier = levels->speedRouteFly,
        .addImmediately = false,
        .chestType = levels->chestType,
    };
    // The arguments are copied into the callback, since it may run after this routine and its
    // locals have ended.
    EffectUtils::CreatGameRewardAutoCollect(0.6f, {}, [chest] { UIUtils::CreateChest(chest); });
}

Action MapController::CanShowGiftBoxUnlockNextRes(const Action& next) {
    return [next] {
        // A finished stage has its own chest, and this gift waits for it, except on the first
        // restaurant, where it is not held back. A tutorial that is due also puts the gift off.
        const bool stageChestComesFirst = IsStageFinished(Restaurant()) && !Map::IsFirstRest(Restaurant());
        if (stageChestComesFirst || MapContext::IsTutorialDue()) return next();
        // Two ways on are handed over: plain next, and one that takes a restaurant id and goes
        // through ShowComingSoon, which reaches next itself.
        UISelectLevel::Instance()->CheckShowAnimGiftBox(true, next,
                                                        [next](int restId) { ShowComingSoon(restId, next); });
    };
}

// With the feature switched off nothing is written. With it unlocked, the version checks decide
// whether the window opens. With it still locked, the current version is recorded as settled.
Action MapController::CanOpenPopupUpdateReward(const Action& next) {
    return [next] {
        if (MapContext::Settings().enable_update_reward == 0) return next();
        if (GameUtils::IsFeatureUnlocked(MapContext::Settings().update_reward_unlock)) {
            return MapContext::OpenIf(CheckOpenPopupUpdateReward(), UIConstants::UIUpdateReward, next);
        }
        // Updates from before the gate earn nothing later.
        DataUtils::SetString(UIUpdateReward::kDeviceVersionKey, AppVersion());
        MapContext::CommonFlags().SetString(UIUpdateReward::kSavedVersionKey, AppVersion());
        next();
    };
}

bool MapController::CheckUpdateRewardClaimed() {
    const std::string claimed = DataUtils::GetString(UIUpdateReward::kDeviceVersionKey);
    // An empty entry means that nothing was ever recorded on the device. A recorded version equal
    // to the app's, or above it, counts as claimed.
    return !claimed.empty() && !IsOlderThanApp(claimed);
}

// Tells an updated game from a new one. With the app at 1.5, a start version of 1.3 and a settled
// version of 1.4, the result is true; a game begun in 1.5, or one with no start version, gives
// false. The device's entry and the common flags are both consulted, and either can settle the
// current version.
bool MapController::CheckGameFromUpdate() {
    if (CheckUpdateRewardClaimed()) return false;
    const std::string started = DataManager::GetDataCurrency()->GetString("start_version");
    if (started.empty() || !IsOlderThanApp(started)) return false;
    const std::string settled = MapContext::CommonFlags().GetString(UIUpdateReward::kSavedVersionKey);
    return settled.empty() || IsOlderThanApp(settled);
}

bool MapController::CheckOpenPopupUpdateReward() {
    return CheckGameFromUpdate() && CheckLastRestFullKey();
}

// False only when the player has the keys to go beyond the newest restaurant and a higher id
// exists. With 5 as the newest and enough keys, a list that ends at 5 gives true and one that
// reaches 6 gives false.
bool MapController::CheckLastRestFullKey() {
    const int newest = DataManager::GetNewestResId();
    return !Map::CheckEnoughKeyToUnlockRest(newest) || !AnyOf(Map::ListIdMap, [&](int id) { return id > newest; });
}

Action MapController::CanAutoPopNavigation(const Action& next) {
    return [next] {
        Log::Info("CanAutoPopNavigation");
        const Ref<SupportListener> choice = SupportListener::Instance();
        if (!choice) return next();
        // A choice between saves goes before everything else here, because it decides which
        // restaurant the player should see.
        if (choice->IsChooseData) return FollowSaveChoice(*choice, next);
        if (IsLastRestaurantWaiting(Restaurant())) {
            // The close action is empty, so next is not run when this list closes, unlike in the
            // download case below.
            return OpenNavigationAt(Map::GetLastRestaurant(), &UINavigation::Download3, {});
        }
        if (CheckGameFromUpdate() && NeedsDownloadAgain(Map::GetLastRestUnlocked())) {
            Log::Info("CanAutoPopNavigation force update from old remote system to new");
            return OpenNavigationAt(Map::GetLastRestUnlocked(), &UINavigation::DownloadRestaurant, next);
        }
        Map::CheckRestNeedDownload();
        next();
    };
}

Action MapController::CanAutoClaimAddStarGift(const Action& next) {
    return [next] {
        if (!StarGiftBoxManager::cacheAddStar) return next();
        // A map without the star bar only keeps the count: the claim's window would hide the map's HUD and find no bar
        // to fill, leaving the player on a bare map.
        const Ref<StarGiftBoxController> bar = StarGiftBoxController::Instance();
        if (!bar || !bar->HasBar()) {
            StarGiftBoxManager::ResetCacheAddStar();
            return next();
        }
        // Runs after the claim window. Touches stay blocked while the bar fills, and the cached
        // star is dropped only at the end, just before the chain goes on.
        const Action fillBar = [next] {
            WorldMapUIController::Instance()->ShowPreventTouch();
            StarGiftBoxController::Instance()->UpdateProcessWithAnim([next] {
                WorldMapUIController::Instance()->HidePreventTouch();
                StarGiftBoxManager::ResetCacheAddStar();
                next();
            });
        };
        const auto flight = MapContext::OpenThen(UIConstants::UIStarGiftBoxClaim, fillBar).As<UIStarGiftBoxClaim>();
        if (!flight) return;
        if (const Ref<Node> start = WhereTheStarWasWon()) flight->SetStartPos(start->Position());
        // Reset only after WhereTheStarWasWon has read it; done earlier, a replay would be taken
        // for a normal win and the star would start from the wrong place.
        APILevelSupport::levelReplayPlayStarAnim = -1;
    };
}

Action MapController::CanAutoClaimRewardStarGift(const Action& next) {
    return [next] {
        const Ref<StarGiftBoxController> bar = StarGiftBoxController::Instance();
        // When CanShowRewardGift returns true it has taken next over, so calling next here too
        // would run the rest of the chain twice.
        if (!bar || !bar->CanShowRewardGift(next)) next();
    };
}

Action MapController::CanAutoPopUpgradeDeliver(const Action& next) {
    return Bind([this, next] {
        if (!UpgradeManager::IsUnlockUpgrade()) return next();
        const auto arrived = UpgradeManager::GetListUnClaimItems(Restaurant());
        if (arrived.empty()) {
            // Nothing has arrived yet, so the controller starts watching the deliveries under way
            // and the chain goes on without waiting for them.
            DoCheckDeliveringItemLoop();
            return next();
        }
        // Loaded before the window opens, so a failed load skips the window altogether and does
        // not leave one open without pictures.
        const auto pictures = TryLoadUpgradePictures(Restaurant());
        if (!pictures) return next();
        if (const auto window =
                MapContext::OpenThen(UIConstants::UIUpgradeDeliver, next).As<UpgradeDeliverController>()) {
            window->Init(Restaurant(), arrived, pictures);
        }
    });
}

Action MapController::CanAutoPopDailyBonus(const Action& next) {
    return [next] {
        bool missedADay = false, saveDay7 = false;
        int missedDay = 0;
        // A result of -1 means that no day is waiting. The three variables are there only because
        // the call fills them in; this link does not use their values.
        const bool dayWaits = DailyBonusManager::GetDayRewards(missedADay, missedDay, saveDay7) != -1;
        MapContext::OpenIf(dayWaits && DailyBonusManager::IsUnlock(), UIConstants::UIDailyBonus, next);
    };
}
