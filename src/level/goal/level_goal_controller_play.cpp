/*
 * Takes a press of Play down one of two roads. After a lost level it asks for a heart, closes the
 * window and sets the level up again in place. From the map it fetches the level's sounds, and
 * LeaveMap then hands over the boosters, clears the windows and enters the level through the
 * loading screen. Both roads pass through CheckUsingBoost and end in a report built from the same
 * toggles.
 */
#include "level/goal/level_goal_controller.h"

#include "content/bundles/asset_bundle_loader.h"
#include "data/hearts/heart_controller.h"
#include "data/save/data_manager.h"
#include "foundation/diagnostics/developer_seam.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/boosters/using_pre_play_boost.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/restaurant_loader/load_restaurant_manager.h"
#include "progression/level_select/ui_select_level.h"
#include "progression/rules/api_level_support.h"
#include "shop/dynamic_offers/dynamic_offer_non_purchaser.h"
#include "shop/starter_packs/starter_pack_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/audio/audio_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/top_bar/ui_topbar_manager.h"
#include "world_tour/tour/world_tour_manager.h"

using Gameplay::GameplayManager;

namespace {

void OfferHearts() {
    UIUtils::OpenBuyHeart(POPUP_SHOW_TYPE::CLICK_OPEN);
}

// All conditions must hold, the unsaved tutorial flag included. The level then starts at once,
// without the goal popup. It is asked when the loading screen has gone, so it reads the level that
// was loaded and not the window.
bool IsFirstLevelEver() {
    return DataManager::GetDataModel().tutorial->GetInt("gameplay_1_1_1", 0) == 0 &&
           GameplayManager::CurrentRestaurant == 1 && GameplayManager::CurrentLevel == 1 &&
           GameplayManager::CurrentClass == 1;
}

}  // namespace

void LevelGoalController::OnClickBtnPlay() {
    DeveloperSeam::EndDesignerPlay();
    // Counted for both roads and before the heart check, so a retry that fails for want of a heart
    // counts as well.
    DynamicOfferNonPurchaser::IncreaseLevelAttemptCount();
    if (!openByGameLose) return PlayFromMap();
    GameAnalyticManager::SetBoostChangeLocation(CURRENCY_CHANGE_LOCATION::RETRY_SCREEN);
    // Retry runs only with a heart or unlimited hearts. Otherwise the offer to buy hearts opens
    // and nothing is restarted.
    HeartController::IsHasHeartOrInfinityHeart(Bind(&LevelGoalController::Retry), OfferHearts);
}

void LevelGoalController::Retry() {
    Gameplay::RestaurantController::Instance()->UpdateTimescalesDurationsFrom_BoostTime(true);
    Gameplay::RestaurantUpgradeManager::Instance()->CheckAndUpgrade(restaurant);
    OnClickRetryGameLose();
    // Runs after the call that asks for the new setup but still ahead of the setup itself, which
    // waits 0.1 s. The level is therefore set up with the boosters already handed over.
    CheckUsingBoost();
    TrackAllEventFromRetry();
}

void LevelGoalController::OnClickRetryGameLose() {
    // The base version is called so that AfterClose, and with it the close action meant for
    // leaving, is skipped.
    Base::OnClickBtnClose();
    UIUtils::DelayCall(0.1f, [] {
        GameplayManager::Instance()->OnSetupLevel(true, false, true);
        // StartLevel is given to the goal popup as its callback and not called here, so the level
        // waits for the popup.
        PopupManager::Open(UIConstants::UIGoal, {}, StartLevel);
    });
    Gameplay::APIManager::Instance()->StopSound(TypeAudio::Game_Lose);
}

void LevelGoalController::PlayFromMap() {
    // A second press while the sounds load would leave the map twice. OnEnable clears the flag.
    if (isReadBundleSound) return;
    GameAnalyticManager::SetBoostChangeLocation(CURRENCY_CHANGE_LOCATION::LEVEL_SCREEN);
    isReadBundleSound = true;
    AudioManager::Instance()->StopAllMusic();
    AudioManager::Instance()->PlayMusicNormal(TypeAudio::Sound_Click_Play);

    // A level can be played without its own sounds.
    const Action leaveMap = Bind(&LevelGoalController::LeaveMap);
    AssetBundleLoader::Instance()->LoadAudioBundleGamePlay(restaurant, leaveMap, leaveMap);
    StarterPackManager::Instance()->SetLastRestaurantPlayed(restaurant);
    GameplayManager::LastPlayRestaurant = restaurant;
    UISelectLevel::isMapChangeLevleRecoment = false;
}

void LevelGoalController::LeaveMap() {
    CheckUsingBoost();
    UITopbarManager::Instance()->HideTopbarMap();
    // Takes the window out of sight at once without disabling it, as the rest of this method still
    // works with its fields.
    node().SetLocalScale(0);
    PopupManager::Instance()->ClearAllPopWindows();
    // The three numbers are copied because the load starts later, from the loading screen's
    // callback, when this window may no longer exist.
    const auto load = [rest = restaurant, level = levelId, levelTier = tier](Action onFinish) {
        LoadRestaurantManager::Instance()->LoadGameplay(rest, level, levelTier, {}, onFinish, true, std::nullopt, true);
    };
    EnterLevel(load, [] {
        if (IsFirstLevelEver()) return StartLevel();
        PopupManager::Open(UIConstants::UIGoal, {}, StartLevel);
    });

    // Settled before TrackAllEvent, whose report reads the replayed level from APILevelSupport. A
    // normal level clears the value, so an earlier replay does not linger.
    if (levelReplay == kNoReplay) {
        APILevelSupport::levelReplayPlayStarAnim = kNoReplay;
    } else {
        APILevelSupport::SetLevelReplay(levelReplay);
    }
    AssetBundleLoader::Instance()->RemoveCacheMap();
    TrackAllEvent();
    WorldTourManager::ResetVariables();
}

void LevelGoalController::CheckUsingBoost() {
    Base::CheckUsingBoost();
    // One booster in use is enough to restart the count of plays without any. A play with none
    // adds to it. This runs once on either road, so a retry counts as a play too.
    if (AnyOf(Toggles(), [](const Ref<UsingPrePlayBoost>& toggle) { return toggle->IsUsingBoost(); })) {
        APILevelSupport::ResetCountUseBoost();
    } else {
        APILevelSupport::CountNotUseBoost();
    }
}

Json LevelGoalController::BoosterReport() const {
    // An absent toggle is reported as 0, the same as one that is not used, so the report has the
    // same keys for every window.
    const auto flag = [](Ref<UsingPrePlayBoost> toggle) { return toggle && toggle->IsUsingBoost() ? 1 : 0; };
    return {{"current_lvl", GameAnalyticManager::GetTrackLvlFormat(levelId, tier, restaurant)},
            {"teflon", flag(boostNoBurn)},
            {"money_maker", flag(boostDoubCoin)},
            {"flash_fry", flag(boostTime)},
            {"combo", flag(boostCombo)},
            {"happy_hand", flag(boostHappyHand)}};
}

void LevelGoalController::TrackAllEvent() const {
    TrackingLevelGoal();
    TrackRest1OrRest2LevelOpen();
}

void LevelGoalController::TrackingLevelGoal() const {
    const auto format = [this](int levelTier, int level) {
        return GameAnalyticManager::GetLevelFormat(restaurant, levelTier, level);
    };
    Json report = BoosterReport();
    // Level 0 counts as a normal level, as in UpgradeLevel. A normal level reports the same text
    // under both keys. A replay reports its source level with "_EL" under one and the level number
    // the player sees under the other.
    if (levelReplay >= 1) {
        report["level_db"] = format(GameAnalyticManager::kReplayTier, GameAnalyticManager::replayLevelData) + "_EL";
        report["level"] = format(GameAnalyticManager::kReplayTier, APILevelSupport::levelReplay);
    } else {
        report["level_db"] = format(tier, levelId);
        report["level"] = format(tier, levelId);
    }
    GameAnalyticManager::TrackEvent("MapClickPlayLevelNew", report);
}

void LevelGoalController::TrackRest1OrRest2LevelOpen() const {
    constexpr std::array kRestaurants{1, 4};
    constexpr std::array kLevels{1, 2, 3, 4, 5, 10, 15, 20};
    // Both lists must match. Restaurant 4 with level 10 sends "Rest4_Level10_Open", while
    // restaurant 2 or level 6 sends nothing.
    if (!Contains(kRestaurants, restaurant) || !Contains(kLevels, levelId)) return;
    GameAnalyticManager::TrackEvent(Format("Rest{0}_Level{1}_Open", restaurant, levelId),
                                    {{"level", GameAnalyticManager::GetLevelFormat(restaurant, tier, levelId)}});
}

// Sends the booster report alone: its "current_lvl" already names the level, and a retry adds no
// replay fields.
void LevelGoalController::TrackAllEventFromRetry() const {
    GameAnalyticManager::TrackEvent("BTN_RETRY_GAMELOSE_NEW", BoosterReport());
}
