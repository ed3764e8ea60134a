/*
 * Applies a finished level to the save and tells the features that count wins and losses.
 * OnGameWin chooses by mode: a special event only raises its own level, a world tour skips the
 * map's bookkeeping, and other wins go through WinOnTheMap. That one runs its helpers in a set
 * order, with RecordProgress ahead of the reports, because it finds out whether the level had been
 * lost before and the rival races need the answer. OnGameLose takes a heart, raises the loss
 * counters and records the lost level.
 */
#include "app/guide/tutorial_map_manager.h"
#include "data/config/game_config_manager.h"
#include "data/currency/data_currency.h"
#include "data/hearts/heart_controller.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "events/popups/event_popup_utils.h"
#include "events/recipes/event_cl_event_manager.h"
#include "events/rivals/kitchen_rival_event_manager.h"
#include "events/special/special_event_manager.h"
#include "level/boosters/boost_recommend_logic.h"
#include "level/play/gameplay_manager.h"
#include "level/results/winning_streak_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "shop/ads/iron_source_controller.h"
#include "shop/piggy_bank/gem_pack_manager.h"
#include "shop/special_offers/gem_special_offer_manager.h"
#include "shop/starter_packs/starter_pack_manager.h"
#include "social/guild_quest/guild_quest_tracking.h"
#include "social/teams/social_helper.h"
#include "ui/analytics/game_analytic_manager.h"
#include "upgrades/rules/upgrade_utils.h"
#include "world_tour/lives/world_tour_heart_controller.h"
#include "world_tour/tour/world_tour_manager.h"

using EventSP::SpecialEventManager;
using Gameplay::GameplayManager;

namespace {

struct Win {
    int resId;
    int level;
    int stage;
    int coins;
    int customers;
};

// Tells whether the key was the last one needed.
bool CollectKey(const Win& win) {
    if (APILevelSupport::IsLevelReplay() || !APIItemMapSupport::CheckLevelHasKey(win.resId, win.level, win.stage)) {
        if (!APIItemMapSupport::isPlayFromEasyButton) APIItemMapSupport::CacheLastLevelPlay();
        return false;
    }
    DataManager::AddRestaurantKeys(win.resId, 1);
    APIItemMapSupport::needPlayAddKeyAnim = true;
    DailyQuestManager::TrackGetKeyForXLevel(win.resId, win.level);
    // Tested for equality after the key is added: with 10 needed, the tenth key gives true and an
    // eleventh gives false, so going past the mark does not report it again.
    const bool isLast =
        DataManager::GetRestaurantKeys(win.resId) == APIItemMapSupport::GetKeyRequireToUnlockRest(win.resId);
    DailyQuestManager::TrackCollectKeys();
    return isLast;
}

// The restaurant's stars and the player's total go up together; raising one alone would let the
// total drift from the sum.
void AddStar(DataRestaurant& rest) {
    rest.SetStars(rest.Stars() + 1);
    DataCurrency* currency = DataManager::GetDataCurrency();
    currency->SetTotalStars(currency->TotalStars() + 1);
}

void RecordReplay(DataRestaurant& rest, const Win& win) {
    // Winning replay 4 stores 5 as the number of replay levels and 4 as the last one replayed. The
    // star is added with no check for an earlier win, unlike in RecordLevel.
    DataManager::SetRestaurantReplayLevels(win.resId, APILevelSupport::levelReplay + 1);
    AddStar(rest);
    rest.SetLastLevelReplay(APILevelSupport::levelReplay);
}

void RecordLevel(DataRestaurant& rest, const Win& win) {
    rest.SetLastLevel(win.level);
    rest.SetLastLevelStage(win.stage);
    // An earlier level can be won again, so the level reached only rises: winning 3 after reaching
    // 8 leaves 8.
    if (rest.Levels() < win.level) rest.SetLevels(win.level);
    // Asked before the tier is written, so a tier won for the first time earns a star and a
    // repeated one earns none.
    if (!GameUtils::IsCompletedLevel(win.resId, win.level, win.stage)) {
        DataManager::SetLevelStage(win.resId, win.level, win.stage);
        AddStar(rest);
    }
    if (!APIItemMapSupport::IsRate() && APIItemMapSupport::IsShowTutRate()) APIItemMapSupport::CountLevelRate();
}

// Tells whether the level had been lost before.
bool RecordProgress(const Win& win) {
    DataRestaurant& rest = *GameUtils::GetDataRest(win.resId);
    APIItemMapSupport::playWinAnimation = true;
    if (APILevelSupport::IsLevelReplay()) {
        RecordReplay(rest, win);
        // A replay's losses are looked up by the replay number and one fixed tier, not by the
        // level and stage of the win.
        return rest.IsContainInGameLoseData(APILevelSupport::levelReplay, GameAnalyticManager::kReplayTier);
    }
    RecordLevel(rest, win);
    return rest.IsContainInGameLoseData(win.level, win.stage);
}

// Toppings and combos are not part of the Win. They are read from GameplayManager's static
// counters, which must still hold this level's numbers when the reports run.
void ReportToQuests(const Win& win) {
    DailyQuestManager::TrackEarnStars();
    DailyQuestManager::TrackEarnStarsInRest(win.resId);
    DailyQuestManager::TrackReachXStarLevel(win.resId, win.level, win.stage);
    DailyQuestManager::TrackReachXStarLevelNew(win.resId, win.level, win.stage);
    DailyQuestManager::OnGameWinEvent();
    AchievementManager::LevelWinEvent(win.resId, win.level, win.stage, win.coins, win.customers);
    DailyQuestManager::TrackServeCustomer(win.customers);
    DailyQuestManager::TrackServeCustomersInRest(win.resId, win.customers);
    DailyQuestManager::TrackEarnCoins(win.coins);
    DailyQuestManager::TrackEarnCoinInRest(win.resId, win.coins);
    DailyQuestManager::TrackAddTopping(GameplayManager::ToppingsServedNumber);
    DailyQuestManager::TrackAddToppingInRest(GameplayManager::CurrentRestaurant, GameplayManager::ToppingsServedNumber);
    DailyQuestManager::TrackMakeCombo5(GameplayManager::Combo5Count);
}

void ReportToRivalRaces(bool lostBefore) {
    KitchenRival::EventManager::TrackScoreMaxCombo(GameplayManager::Combo5Count);
    KitchenRival::EventManager::TrackScoreLike(GameplayManager::OrderCompleted50PercentBarCount);
    if (!lostBefore) KitchenRival::EventManager::TrackScoreGoldenStar(1);
}

void ReportToTeamQuest(const Win& win) {
    GuildQuestTracking::TrackCoinEarned(win.coins);
    GuildQuestTracking::TrackCustomersServed(win.customers);
    GuildQuestTracking::TrackStarWon(1);
    GuildQuestTracking::TrackTipEarned(GameplayManager::CoinByTips);
    // A count below 1 means that it never happened in this level: nothing burnt, nothing thrown
    // away, no customer gone.
    if (GameplayManager::BurntCount < 1) GuildQuestTracking::TrackWinLevelWithoutBurning(1);
    if (GameplayManager::TrashedCount < 1) GuildQuestTracking::TrackWinLevelWithoutTrash(1);
    if (GameplayManager::CusLeavedCount < 1) GuildQuestTracking::TrackWinLevelWithoutCusLeft(1);
}

void ReportToOffersAndReminders(int resId) {
    GemPackManager::AddGemPackAmount();
    UpgradeUtils::OnWinCount(resId);
    UpgradeUtils::ResetLoseCount(resId);
    StarterPackManager::Instance()->IncreaseLevelPlayedCount(resId);
    StarterPackManager::Instance()->ResetCountFail();
    SocialHelper::CountLevelWinAutoPopupInvite();
    IronSourceController::Instance()->UpdateSegment();
    EventPopupUtils::CountWinLevel();
    TutorialMapManager::CheckInitTutorialBuyBoost();
}

// Tells whether the win brought the last key.
bool WinOnTheMap(const Win& win) {
    APIItemMapSupport::CacheLastLevelPlay();
    // The key is settled before RecordProgress writes the win, so its checks see the save without
    // this level's new tier.
    const bool isLastKey = CollectKey(win);
    WinningStreakManager::CountWinning();
    // A cheat wins levels with no level running.
    if (const auto level = GameplayManager::Instance()) level->ReCheckCoinEarnByWinStreak();
    EventCL::EventManager::OnWinEvent(false, 0);

    const bool lostBefore = RecordProgress(win);
    ReportToQuests(win);
    ReportToRivalRaces(lostBefore);
    ReportToTeamQuest(win);
    ReportToOffersAndReminders(win.resId);
    return isLastKey;
}

}  // namespace

void GameUtils::OnGameWin(int resId, int levelId, int levelStage, int coinEarn, int numCus, bool& isLastKeyCollected) {
    // Set first because events and tours bring no key here, so the caller gets false whatever the
    // variable held before.
    isLastKeyCollected = false;
    if (SpecialEventManager::IsPlaySpecialEvent()) {
        if (SpecialEventManager::GetLevel() < levelId) SpecialEventManager::SetLevel(levelId);
    } else if (!WorldTourManager::IsPlayWorldTour()) {
        isLastKeyCollected = WinOnTheMap({resId, levelId, levelStage, coinEarn, numCus});
    }
    // Both counters grow with each loss and go back to 0 on a win in any mode, so they hold the
    // losses in a row.
    BoostRecommendLogic::countLevelLose = 0;
    GemSpecialOfferManager::countLevelLose = 0;
    WorldTourManager::OnGameWin();
}

void GameUtils::OnGameLose(int resId, int levelId, int levelStage) {
    if (!SpecialEventManager::IsPlaySpecialEvent()) {
        APIItemMapSupport::CacheLastLevelPlay();
        UpgradeUtils::OnLoseCount(resId);
        StarterPackManager::Instance()->IncreaseLevelPlayedCount(resId);
        StarterPackManager::Instance()->CountFail();
        TutorialMapManager::CheckInitTutorialBuyBoost();
        DailyQuestManager::OnGameLoseEvent();
    }
    // Each loss takes from one store of hearts. It is the world tour's own only when a tour is
    // being played and its new system is on; special events and tours without that system use the
    // normal hearts.
    if (WorldTourManager::IsPlayWorldTour() && WorldTourManager::IsUseNewLiveSystem()) {
        WorldTourHeartController::SubHeart();
    } else {
        HeartController::SubHeart();
    }
    ++BoostRecommendLogic::countLevelLose;
    ++GemSpecialOfferManager::countLevelLose;

    DataRestaurant* rest = GetDataRest(resId);
    rest->SetLastLevelLose(levelId);
    rest->SetLastLevelStageLose(levelStage);
    CheckSetKeyGameLose(resId, levelId);
}
