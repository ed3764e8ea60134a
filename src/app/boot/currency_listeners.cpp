/*
 * Ties the currency events to the quests, achievements and World Tour lives that react to them,
 * all registered under one owner.
 */
#include "app/boot/currency_listeners.h"

#include "data/currency/currency_events.h"
#include "quests/achievements/achievement_manager.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "world_tour/lives/world_tour_heart_controller.h"

void AddCurrencyListeners(const Object* owner) {
    CurrencyEvents::onGemsSpent.Add(owner, Callback<int>(&DailyQuestManager::TrackSpendGem));
    CurrencyEvents::onBoosterPackBought.Add(owner, Callback<>(&DailyQuestManager::TrackPurchaseBoosterPack));
    CurrencyEvents::onBoosterUsed.Add(owner, Callback<BOOST_TYPE>(&AchievementManager::CountUseBoost));
    // A separate event from onBoosterUsed above: the achievements count from that one, the daily
    // quests from this one, so raising one does not reach the other's listener here.
    CurrencyEvents::onBoosterUseReported.Add(owner, Callback<BOOST_TYPE>(&DailyQuestManager::TrackUseBoosterType));
    CurrencyEvents::onWorldTourInfiniteLivesEarned.Add(
        owner, Callback<int>(&WorldTourHeartController::AddTimeSecondsInfinity));
}
