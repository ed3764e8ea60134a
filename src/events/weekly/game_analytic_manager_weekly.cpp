/*
 * Builds the two analytics events of an endless run, one at its start and one with its outcome.
 * Both take the event id, restaurant, coins and last level from shared game state at the moment of
 * the call, so they must be sent while that state still describes the run. The helpers turn a
 * missing level or event into 0, which keeps the key in the report.
 */
#include "data/currency/boost_type.h"
#include "events/weekly/api_event_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/play/gameplay_manager.h"
#include "ui/analytics/analytic_reports.h"
#include "ui/analytics/game_analytic_manager.h"

// The reports of the weekly event's endless runs.

using AnalyticReports::RestaurantCoins;
using Gameplay::GameplayDataManager;
using Gameplay::GameplayManager;

namespace {

// Takes a pointer to one of GameplayManager's booster flags, so one null check serves the four
// flags. Without a running level the answer is 0, the same as a booster not in use.
int InUse(bool GameplayManager::* booster) {
    const auto level = GameplayManager::Instance();
    return level && (*level).*booster ? 1 : 0;
}

int WeeklyEventId() {
    return APIEventManager::eventModel ? APIEventManager::eventModel->id : 0;
}

}  // namespace

void GameAnalyticManager::TrackingEndlessStart() {
    TrackEvent("EndlessStart", {{"event_id", WeeklyEventId()},
                                {"rest_id", GameplayManager::CurrentRestaurant},
                                {"teflon", InUse(&GameplayManager::IsUsingBoost_Teflon)},
                                {"money_maker", InUse(&GameplayManager::IsUsingBoost_MoneyMaker)},
                                {"flash_fry", InUse(&GameplayManager::IsUsingBoost_FlashFry)},
                                {"combo", InUse(&GameplayManager::IsUsingBoost_Combo)},
                                {"rest_coin", RestaurantCoins()},
                                {"level", GetLastLevelPlayed()}});
}

void GameAnalyticManager::TrackingEventPlay(int point) {
    // The row can be null, in which case the stage is reported as 0.
    const auto* row = GameplayDataManager::Instance()->CurrentGameplayDataRowEndless();
    TrackEvent("EventPlay",
               {{"event_id", WeeklyEventId()},
                {"rest_id", GameplayManager::CurrentRestaurant},
                {"point", point},
                {"flash_fry", GetBoostUsing(BOOST_TYPE::FLASH_FRY)},
                {"double_coin", GetBoostUsing(BOOST_TYPE::MONEY_MAKER)},
                {"teflon", GetBoostUsing(BOOST_TYPE::TEFLON)},
                {"happy_hour", GetBoostUsing(BOOST_TYPE::HAPPY_HOUR)},
                {"lollipop", GetBoostUsing(BOOST_TYPE::LOLLIPOP)},
                {"groceries", GetBoostUsing(BOOST_TYPE::GROCERIES)},
                {"combo", GetBoostUsing(BOOST_TYPE::COMBO)},
                {"happy_hand", GetBoostUsing(BOOST_TYPE::HAPPY_HAND)},
                {"rest_coin", RestaurantCoins()},
                {"level", GetLastLevelPlayed()},
                {"stage", row ? row->Level : 0},
                {"score", std::to_string(GameplayManager::Coin)},
                {"playtime", static_cast<int>(AnalyticReports::SecondsSince(APIEventManager::timeStartPlay))}});
}
