/*
 * Reports a level's start and result to analytics, achievements, quests and shop offers. At the
 * start one of four kinds of run is chosen and tracked; at the end the music stops, the result
 * sound plays, and a win or loss is recorded. Hearts are taken separately, when the player
 * confirms the lost-heart popup, from either the tour's own hearts or the usual ones. In the
 * level-debug mode all of this is skipped except the question whether hearts are unlimited.
 */
#include "data/hearts/heart_controller.h"
#include "data/remote/firebase_controller.h"
#include "data/rules/game_utils.h"
#include "foundation/diagnostics/developer_seam.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "kitchen/upgrades/restaurant_upgrade_manager.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "level/results/ui_game_win.h"
#include "progression/rules/api_level_support.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/starter_packs/starter_pack_manager.h"
#include "shop/store/store_gift_manager.h"
#include "ui/analytics/game_analytic_manager.h"
#include "ui/facade/game_hub_view.h"
#include "world_tour/lives/world_tour_heart_controller.h"
#include "world_tour/tour/world_tour_manager.h"

namespace Gameplay {
namespace {

// Each LevelKey() reads the three values anew. The callers unpack it by position, so the order of
// the fields must stay restaurant, level, stage.
struct LevelKey {
    int rest = GameplayManager::CurrentRestaurant;
    int level = GameplayManager::CurrentLevel;
    int stage = GameplayManager::CurrentClass;
};

void RecordWin(int coins) {
    const auto [rest, level, stage] = LevelKey();
    GameUtils::OnGameWin(rest, level, stage, coins, GameplayManager::ServedCusNumber, UIGameWin::isLastKeyCollected);
    StoreGiftManager::Instance()->IncreaseLevelWin();
    AchievementManager::CountAddTopping(rest, GameplayManager::ToppingsServedNumber);
    AchievementManager::CountServeDishes(rest, level, RestaurantUpgradeManager::Instance()->CurrentServedInfos());
}

// The loss ends the row of wins for the store gift and counts towards the starter pack of this
// restaurant.
void RecordLoss() {
    const auto [rest, level, stage] = LevelKey();
    StoreGiftManager::Instance()->ResetLevelWin();
    StarterPackManager::Instance()->IncreaseLevelFailCount(rest);
    AchievementManager::LevelLoseEvent(rest, level,
                                       GameplayDataManager::Instance()->GetCurrentGamePlayDataRow()->isFinish);
    GameUtils::OnGameLose(rest, level, stage);
}

}  // namespace

void APIManager::Track_SetLastLevelPlayed() {
    if (IsLevelDebugMode()) return;
    const auto [rest, level, stage] = LevelKey();
    const Ref<FirebaseController> firebase = FirebaseController::Instance();
    // The order decides when several conditions hold: endless comes before replay, and replay
    // before the world tour.
    if (GameplayManager::IsEndless) {
        GameAnalyticManager::TrackingEndlessStart();
        // An endless run has a fixed tier in place of the stage.
        firebase->SetLastLevelPlayEventEndLess(rest, GameAnalyticManager::kReplayTier, level);
    } else if (APILevelSupport::IsLevelReplay()) {
        GameAnalyticManager::TrackingLevelStart();
        firebase->SetLastLevelPlayedReplay(rest, stage, level);
        GameAnalyticManager::CountLifeTimeAttempts();
    } else if (WorldTourManager::isPlaying) {
        WorldTourManager::TrackingLevelStart();
        // A tour level is reported by the tour's own restaurant, tier and level, not by the key
        // above.
        firebase->SetLastLevelPlayedWorldTour(WorldTourManager::currentRest, WorldTourManager::currentTier,
                                              WorldTourManager::worldTourLvl);
    } else {
        GameAnalyticManager::TrackingLevelStart();
        firebase->SetLastLevelPlayed(rest, stage, level);
        // The last level goes to the user API for ordinary levels alone, and not when the
        // developer panel is present.
        if (!DeveloperSeam::HasPanel()) {
            GameHubView::SendAPIUserLastLevel(rest, GameAnalyticManager::GetLevelFormat(rest, stage, level));
        }
        GameAnalyticManager::CountLifeTimeAttempts();
    }
}

void APIManager::OnLevelCompleted(bool isWin, int addedCoins) {
    if (IsLevelDebugMode()) return;
    StopBackgroudMusic();
    // Not forced, so the sound needs GameplayManager::LevelStarted to be still true at this point.
    PlaySound(isWin ? TypeAudio::Game_Win : TypeAudio::Game_Lose);
    if (isWin) {
        RecordWin(addedCoins);
    } else if (!GameplayManager::IsEndless) {
        RecordLoss();
    }
}

bool APIManager::HeartsUnlimited() {
    if (WorldTourManager::isPlaying && WorldTourManager::IsUseNewLiveSystem()) {
        // A remainder below 1 counts as none left.
        return WorldTourHeartController::GetTotalTimeRemainInfinity() >= 1;
    }
    return HeartController::CheckHasTimeInfinity();
}

void APIManager::OnLostHeartPopupButtonPressed_OK() {
    if (IsLevelDebugMode()) return;
    // This is the same test as in HeartsUnlimited. The two must agree, or the heart would be taken
    // from one system after the other was asked about unlimited time.
    if (WorldTourManager::isPlaying && WorldTourManager::IsUseNewLiveSystem()) {
        WorldTourHeartController::SubHeart();
    } else {
        HeartController::SubHeart();
        // The daily quests hear of a loss only where a usual heart is spent.
        DailyQuestManager::OnGameLoseEvent();
    }
    AchievementManager::BackMapEvent(GameplayManager::CurrentRestaurant, GameplayManager::CurrentLevel);
    ShowAds_Interstitial("Map");
}

void APIManager::ShowAds_Interstitial(const std::string& type) {
    if (IsLevelDebugMode()) return;
    // Without an ads controller the ad is skipped and the player goes on.
    if (const Ref<IronSourceController> ads = IronSourceController::Instance()) ads->ShowInterstitial(type);
}

}  // namespace Gameplay
