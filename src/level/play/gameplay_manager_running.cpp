/*
 * Sets up, starts, times, pauses and takes down a level. OnSetupLevel readies the data, kitchen,
 * customers and HUD, and OnStartGameplay then sends in the customers, sets LevelStarted and plays
 * an opening effect. In a timed level the countdown calls OnClockTick and finally OnClockEnd,
 * which banks the coins in the bubbles and has DecideLevel settle the outcome. PauseAllMotions
 * keeps spines, tweens and countdowns in step through one shared state. Endless play moves to its
 * next row through OnNextEndlessLevel, and Dispose resets the managers and destroys the kitchen.
 */
#include "content/bundles/asset_bundle_loader.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/save/data_utils.h"
#include "foundation/countdowns/countdown.h"
#include "foundation/countdowns/tween_tag.h"
#include "foundation/diagnostics/developer_seam.h"
#include "foundation/routines/mono_manager.h"
#include "foundation/skeletons/spine_controller.h"
#include "kitchen/common/zanfor_utilities.h"
#include "kitchen/config/configs_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "kitchen/level_data/level_data_error.h"
#include "kitchen/restaurant/general_resources_manager.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/customers/caching_food_order.h"
#include "level/customers/customers_manager.h"
#include "level/customers/order_food_panel.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/support_ui_gameplay.h"
#include "level/hud/ui_manager.h"
#include "level/play/gameplay_hierachy_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "level/results/ui_game_lose.h"
#include "level/tutorial/tutorial_manager.h"

namespace Gameplay {
namespace {

using Vostrel::BOOL_EXTRA;
using Vostrel::SPINE_TAG;
using Vostrel::SpineController;

constexpr int kClosingSeconds = 3;

std::string PlayedUnlockEffectsKey() {
    // One list per restaurant, so an item name needs to be unique only within its own restaurant.
    return Format("PlayedUnlockEffectNoTutorial-{}", GameplayManager::CurrentRestaurant);
}

Routine PopIn(Ref<Node> bubble, Action onComplete, Vec2 target) {
    constexpr int kSteps = 10;
    if (!bubble) co_return;
    const auto isFlat = [](Vec2 scale) { return scale.x == 0 || scale.y == 0; };
    // A target that is 0 on either axis would leave the bubble invisible. Its own scale is tried
    // next, but that may be 0 too after an earlier PopOut, so a valid scale from the customers is
    // the last resort.
    if (isFlat(target)) target = bubble->LocalScale();
    if (isFlat(target)) target = CustomersManager::Instance()->GetAnyScaleBubbleValid();
    // Shrunk before it is activated, so that it does not flash up at full size.
    bubble->SetLocalScale(0);
    bubble->SetActive(true);
    for (int step = 1; step <= kSteps; ++step) {
        // The steps use the target's x alone: with 0.8, step 3 gives 0.24. The exact target, y
        // included, is set after the last step.
        bubble->SetLocalScale(target.x * static_cast<float>(step) / kSteps);
        co_await NextFrame();
        // The bubble can be destroyed between two frames; the routine then ends without calling
        // onComplete.
        if (!bubble) co_return;
    }
    bubble->SetLocalScale(target);
    onComplete();
}

Routine PopOut(Ref<Node> bubble, Action onComplete, float seconds) {
    const double start = Clock::RealTime();
    while (bubble) {
        // Each frame shrinks the current scale, not the one it began with, so the bubble closes
        // faster than evenly. Over 0.2 seconds, a scale of 1 is 0.75 at 0.05 seconds and 0.375 at
        // 0.1 if those are the frames drawn.
        bubble->SetLocalScale(
            Lerp(bubble->LocalScale(), Vec2{}, static_cast<float>(Clock::RealTime() - start) / seconds));
        if (bubble->LocalScale() == Vec2{}) {
            onComplete();
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace

void GameplayManager::OnFirstLoadedRestaurant() {
    UI()->OnFirstLoadedOrSwitchedRestaurant();
    const Ref<Node> front = GameplayHierachyManager::Instance()->BackgroundItemFrontofCustomersTransfrom();
    const Ref<Node> serveFoods = Node::Create("ServeFoods", front->Parent());
    APIManager::Instance()->ServeFoodParentTransform = serveFoods;
    ZanforUtilities::CreateCanvas(serveFoods, false);
}

void GameplayManager::OnSetupLevel(bool cleanPreviousPlay, bool startGame, bool isNotNextEndlessLevel,
                                   const GameplayDataRow* customGamePlayDataRow) {
    Input::SetMultiTouch(true);
    GameplayDataManager::Instance()->OnSetupLevel(
        isNotNextEndlessLevel, customGamePlayDataRow ? std::optional(*customGamePlayDataRow) : std::nullopt);
    // The next endless row arrives while play goes on. Its data is loaded and its unlock item
    // chosen, but the counters, boosts, kitchen and HUD set up below are left as they are.
    if (!isNotNextEndlessLevel) {
        unlockEffectNoTutItem = GetItemThatPlayUnlockEffectNoTutorial();
        return;
    }
    ResetStatusVariables(true);
    // A stop leaves the gameplay spines paused, and they would stay frozen in a kitchen that is
    // used again.
    if (cleanPreviousPlay) SpineController::ResumeAll(SPINE_TAG::GAMEPLAY);
    unlockEffectNoTutItem = GetItemThatPlayUnlockEffectNoTutorial();
    TutorialManager::OnSetupLevel();
    RestaurantController::Instance()->OnSetupLevel(cleanPreviousPlay);
    CachingFoodOrder::Instance()->OnSetupLevel();
    RestaurantUpgradeManager::Instance()->OnSetupLevel();
    OrderFoodPanel::OnSetupLevel();
    CustomersManager::Instance()->OnSetupLevel();
    LevelDataError::Clear();
    ActivateChosenBoosts();
    UI()->OnSetupLevel();
    UI()->HideBoostCombo();
    UI()->HideHappyHand();
    if (startGame) OnStartGameplay(true);
}

void GameplayManager::OnStartGameplay(bool activeMusicBg) {
    Input::SetMultiTouch(true);
    DataUtils::SetInt("latest_played_restaurant", CurrentRestaurant);
    APIManager::Instance()->Track_SetLastLevelPlayed();
    TutorialManager::OnStartGameplay();
    if (IsMode(MODE_GAMEPLAY::TIME)) {
        SetupAndStartCountdownTimer(GameplayDataManager::Instance()->GetCurrentGamePlayDataRow()->timeLevel);
    }
    CustomersManager::Instance()->FireAll(false, false);
    Log::Trace(Format("{} [debugmusic] onstartgp: {}", DateTime::Now().ToString(), Strings::ToString(activeMusicBg)));
    if (activeMusicBg) APIManager::Instance()->IsActiveBackgroudMusic(true, false);
    UI()->OnStartGameplay();
    LevelStarted = true;
    // Written directly and not through PauseAllMotions. A stop leaves the state at USELESS, and
    // the next pause or stop has to be compared with a running level.
    IsPausedOrStoppedAllMotions = BOOL_EXTRA::FALSE;
    UI()->UpdateBoostCombo(IsUsingBoost_Combo, IsUsingBoost_Combo);
    UI()->UpdateHappyHand(IsUsingBoost_HelpingHand_AutoServe, IsUsingBoost_HelpingHand_AutoServe);
    PlayOpeningEffect();
    UIGameLose::lvGameLose = 0;
    RestaurantController::Instance()->OnStartGameplay();
    // With a tutorial present, interactions are left as they stand.
    if (!TutorialManager::HasTutorial()) UI()->SetIsActiveInteractions(true);
}

void GameplayManager::PlayOpeningEffect() {
    // One opening effect plays: that of a newly unlocked item if there is one, otherwise the
    // launch effect.
    if (!unlockEffectNoTutItem) {
        MonoManager::RunCoroutine(ConfigsManager::Instance()->PlayLaunchEffect_CRT());
        return;
    }
    StartRoutine(unlockEffectNoTutItem->PlayUpgradeEffect_CRT());
    // Noted as the effect starts, not when it ends, so leaving halfway does not bring it back. The
    // name has to be read before the pointer is cleared.
    SetPlayedUnlockEffectNoTutorial(unlockEffectNoTutItem->Name);
    unlockEffectNoTutItem = nullptr;
}

Ref<HierachyItem> GameplayManager::GetItemThatPlayUnlockEffectNoTutorial() {
    // Qualifies only in class 1, from level 2 upwards, and not on a replay.
    if (CurrentClass != 1 || CurrentLevel < 2 || IsReplayedLevel) return nullptr;
    const GameplayConfig& config = ConfigsManager::Instance()->GetRestConfig(CurrentRestaurant);
    if (!config.unlockEffectNoTut) return nullptr;
    const std::vector<UpgradeData>* rows = APIManager::Instance()->GetUpgradeDatas();
    if (!rows) return nullptr;
    for (const UpgradeData& row : *rows) {
        if (row.unlockAt != CurrentLevel || Contains(config.unlockEffectNoTutExcludeItemNames, row.configName))
            continue;
        // Meeting an item whose effect has played ends the search, so no later row is tried. An
        // item the kitchen does not have is passed over, and the search goes on.
        if (GetPlayedUnlockEffectNoTutorial(row.configName)) return nullptr;
        if (HierachyItem* item = RestaurantController::Instance()->TryGetHierachyItem(row.configName)) return item;
    }
    return nullptr;
}

bool GameplayManager::GetPlayedUnlockEffectNoTutorial(const std::string& itemName) {
    // The brackets keep names apart: a search for [Pan] does not match a stored [PanBig], as a
    // bare Pan would.
    return Strings::Contains(Prefs::GetString(PlayedUnlockEffectsKey()), "[" + itemName + "]");
}

void GameplayManager::SetPlayedUnlockEffectNoTutorial(const std::string& itemName) {
    const std::string key = PlayedUnlockEffectsKey();
    Prefs::SetString(key, Prefs::GetString(key) + "[" + itemName + "]");
}

void GameplayManager::SetupAndStartCountdownTimer(int start) {
    timeCountdown->Start(COUNTDOWN_TAG::GAMEPLAY, DeveloperSeam::OverrideOr(CHEAT_TAG::LEVEL_TIME, start), 0, -1, 1,
                         Bind(&GameplayManager::OnClockTick), Bind(&GameplayManager::OnClockEnd));
    // PauseAllMotions pauses and resumes countdowns by the GAMEPLAY tag, so under another tag this
    // clock is not set going by an ordinary resume.
    if (TutorialManager::PauseClock) timeCountdown->SetTag(COUNTDOWN_TAG::CLOCK_TUTORIAL_PAUSE);
}

void GameplayManager::OnClockTick(int secondsLeft) {
    SupportUIGameplay::Instance()->SetCountDownTimer(secondsLeft);
    // With 4 seconds left only the timer changes; from 3 down, a timed level also shows its
    // closing sign, in one form if the goal is met and in another if not.
    if (secondsLeft > kClosingSeconds || !IsMode(MODE_GAMEPLAY::TIME)) return;
    if (CurrentIsWin()) return UI()->ActiveCloseDropDown(true);
    UI()->canShowCloseBubble = false;
    UI()->ActiveCloseBanner(true, "GamePlay/level_time_close_text");
}

void GameplayManager::OnClockEnd() {
    const bool coinsFly = CheckAndGetCoinsFromAllBubblesWithEffectFlyUp();
    float wait = APIManager::IsLevelDebugMode() ? 0 : GameConfigManager::Instance()->tableGlobal->delayWhenOverTimeMode;
    // Flying coins need time to land, plus a second. With a table delay of 1 and a flight of 1.5
    // the wait is 2.5; without coins it stays 1. In debug mode with no coins it is 0, and the
    // level is decided at once.
    if (coinsFly) wait = std::max(wait, UIManager::TimeCoinFlyUpFromBubbleToHUD_ForCountingText) + 1;
    if (wait <= 0) return DecideLevel(MODE_GAMEPLAY::TIME);
    UI()->SetIsActiveInteractions(false);
    // The GAMEPLAY tag lets a pause hold the decision back and a stop cancel it.
    Tween::Delay(wait, Bind([this] {
                     UI()->SetIsActiveInteractions(true);
                     DecideLevel(MODE_GAMEPLAY::TIME);
                 }))
        .SetTag(TWEEN_TAG::GAMEPLAY);
}

void GameplayManager::PauseAllMotions(bool isStop, bool isPause) {
    // A stop takes precedence over a pause: with isStop set, isPause has no effect.
    const BOOL_EXTRA state = isStop ? BOOL_EXTRA::USELESS : isPause ? BOOL_EXTRA::TRUE : BOOL_EXTRA::FALSE;
    // Calls do not nest. Two pauses in a row are undone by one resume, so whoever resumes first
    // sets the whole level going.
    if (state == IsPausedOrStoppedAllMotions) return;
    IsPausedOrStoppedAllMotions = state;
    if (isStop) {
        // Unlike a pause, a stop kills the tweens, so a later resume cannot bring them back.
        Tween::KillTag(TWEEN_TAG::GAMEPLAY);
        Countdown::StopAll(COUNTDOWN_TAG::COUNTDOWN_TAG_COUNT);
        SpineController::PauseAll(SPINE_TAG::GAMEPLAY);
        GeneralResourcesManager::Instance()->HideFoodTimerAll();
    } else if (isPause) {
        SpineController::PauseAll(SPINE_TAG::GAMEPLAY);
        Tween::PauseTag(TWEEN_TAG::GAMEPLAY);
        Countdown::PauseAll(COUNTDOWN_TAG::GAMEPLAY);
    } else {
        SpineController::ResumeAll(SPINE_TAG::GAMEPLAY);
        Tween::ResumeTag(TWEEN_TAG::GAMEPLAY);
        Countdown::ResumeAll(COUNTDOWN_TAG::GAMEPLAY);
    }
}

void GameplayManager::OnNextEndlessLevel(bool pre) {
    if (pre) {
        // The first half loads the new row, and the second readies the order panel for it.
        // Customers and kitchen are told of both halves, so the two calls have to come in that
        // order.
        OnSetupLevel(false, false, false);
    } else {
        OrderFoodPanel::OnSetupLevel();
    }
    CustomersManager::Instance()->OnNextEndlessLevel(pre);
    RestaurantController::Instance()->OnNextEndlessLevel(pre);
}

RoutineHandle GameplayManager::ActiveAnimation(Ref<Node> object, bool active, Action onComplete, Vec2 targetScale,
                                               float time) {
    constexpr float kUsualSeconds = 0.2f;
    // A time of 0 or less means the usual 0.2 seconds, and it matters to PopOut alone. PopIn is
    // paced by frames, with ten steps whatever their length.
    return Instance()->StartRoutine(active ? PopIn(object, onComplete, targetScale)
                                           : PopOut(object, onComplete, time > 0 ? time : kUsualSeconds));
}

void GameplayManager::Dispose() {
    // May be null, which is why it is tested before its node is destroyed further down.
    const Ref<RestaurantController> kitchen = RestaurantController::Instance();
    UI()->Reset();
    GeneralResourcesManager::Instance()->Reset();
    ConfigsManager::Instance()->Reset(-1);
    CustomersManager::Instance()->Dispose(-1);
    // Once the customers are out of it, and at once, as the next restaurant may take its place in this same frame.
    if (kitchen) DestroyNow(kitchen->node());
    GameplayDataManager::Instance()->Dispose(-1);
    LoadRestaurantManager::Instance()->Dispose(-1);
    RestaurantUpgradeManager::Instance()->Dispose(-1);
    TutorialManager::Dispose();
    CachingFoodOrder::Instance()->ClearCacheFoodOrder(true);
    AssetBundleLoader::Instance()->ReleaseCachedBundle();
    Atlas::ReleaseUnused();
}

}  // namespace Gameplay
