#include "data/save/data_manager.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/play/gameplay_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/analytics/analytic_reports.h"
#include "ui/analytics/game_analytic_manager.h"

// The reports that read the restaurants' order on the map and their keys.

using Gameplay::GameplayDataManager;
using Gameplay::GameplayManager;

namespace {

// Tutorials of later restaurants are not reported.
constexpr int kLastTutorialRestaurantIndex = 3;

int InUse(bool GameplayManager::* booster) {
    const auto level = GameplayManager::Instance();
    return level && (*level).*booster ? 1 : 0;
}

void TrackTutorialStep(const char* event, int rest, int level, int stage, int stepIndex, std::string_view key) {
    AnalyticReports::Quietly([&] {
        if (APIItemMapSupport::GetIndexResById(rest) > kLastTutorialRestaurantIndex) return;
        GameAnalyticManager::TrackEvent(
            event, {{"rest", rest}, {"stage", stage}, {"level", level}, {"stepIndex", stepIndex}, {"key", key}});
    });
}

}  // namespace

void GameAnalyticManager::TrackingLevelStart() {
    const int rest = GameplayManager::CurrentRestaurant;
    const int tier = GameplayManager::CurrentClass;
    const int level = GameplayManager::CurrentLevel;
    const auto* row = GameplayDataManager::Instance()->GetCurrentGamePlayDataRow();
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

void GameAnalyticManager::TrackingGameplayTutorialStep(int rest, int level, int stage, int stepIndex,
                                                       std::string_view key) {
    TrackTutorialStep("GamePlayTut", rest, level, stage, stepIndex, key);
}

void GameAnalyticManager::TrackingMapTutorialStep(int rest, int level, int stage, int stepIndex, std::string_view key) {
    TrackTutorialStep("MapTut", rest, level, stage, stepIndex, key);
}
