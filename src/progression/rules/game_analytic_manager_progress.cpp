/*
 * Sends one event as a level starts, built from the gameplay manager's current restaurant, tier
 * and level together with the saved keys. The current values must already be set when
 * TrackingLevelStart runs, since it takes no arguments.
 */
#include "data/save/data_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/analytics/analytic_reports.h"
#include "ui/analytics/game_analytic_manager.h"

// The level start's report, which reads the level's boosters, its row and the restaurant's keys.

using Gameplay::GameplayDataManager;
using Gameplay::GameplayManager;

namespace {

// Takes a pointer to one of the manager's booster flags, so a single null check serves all three
// boosters. Without a running manager the answer is 0.
int InUse(bool GameplayManager::* booster) {
    const auto level = GameplayManager::Instance();
    return level && (*level).*booster ? 1 : 0;
}

}  // namespace

void GameAnalyticManager::TrackingLevelStart() {
    const int rest = GameplayManager::CurrentRestaurant;
    const int tier = GameplayManager::CurrentClass;
    const int level = GameplayManager::CurrentLevel;
    // The row can be null; the target value and type are then sent as 0 and the event still goes
    // out.
    const auto* row = GameplayDataManager::Instance()->GetCurrentGamePlayDataRow();
    // The key flag is sent as text, "1" or "0", while the booster flags are numbers. Changing
    // either form changes the type that the event's receiver gets.
    TrackEventNew("GamePlayStart", {{"current_lvl", GetLevelFormat(rest, tier, level)},
                                    {"level", GetLevelParamFormat()},
                                    {"teflon", InUse(&GameplayManager::IsUsingBoost_Teflon)},
                                    {"money_maker", InUse(&GameplayManager::IsUsingBoost_MoneyMaker)},
                                    {"flash_fry", InUse(&GameplayManager::IsUsingBoost_FlashFry)},
                                    {"rest_coin", AnalyticReports::RestaurantCoins()},
                                    {"target_value", row ? row->winScore : 0},
                                    {"target_type", row ? row->isFinish : 0},
                                    {"is_key_lvl", APIItemMapSupport::CheckLevelHasKey(rest, level, tier) ? "1" : "0"},
                                    {"total_key", APIItemMapSupport::GetKeyRequireToUnlockRest(rest)},
                                    {"current_key", DataManager::GetRestaurantKeys(rest)},
                                    {"db_version", GetCurrentGamePlayDBVersion()},
                                    {"level_db", GetLevelDB()}});
}
