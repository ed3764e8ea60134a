#include "data/currency/boost_type.h"
#include "data/save/data_manager.h"
#include "events/special/special_event_manager.h"
#include "events/special/table_special_event.h"
#include "events/weekly/api_event_manager.h"
#include "foundation/diagnostics/debug_utils.h"
#include "foundation/utilities/float_utils.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/play/gameplay_manager.h"
#include "platform/social_network.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/analytics/game_analytic_manager.h"

using Gameplay::GameplayDataManager;
using Gameplay::GameplayManager;

namespace {

// Tutorials of later restaurants are not reported.
constexpr int kLastTutorialRestaurantIndex = 3;

float SecondsSince(float realTime) {
    return static_cast<float>(Clock::RealTime()) - realTime;
}

int InUse(bool GameplayManager::* booster) {
    const auto level = GameplayManager::Instance();
    return level && (*level).*booster ? 1 : 0;
}

int RestaurantCoins() {
    return DataManager::GetRestaurantCoins(GameplayManager::CurrentRestaurant);
}

int WeeklyEventId() {
    return APIEventManager::eventModel ? APIEventManager::eventModel->id : 0;
}

// For reports from the middle of a tutorial or a load, which must go on whatever happens to them.
void Quietly(const Action& report) {
    try {
        report();
    } catch (const std::exception& error) {
        DebugUtils::LogException(error);
    }
}

void TrackTutorialStep(const char* event, int rest, int level, int stage, int stepIndex, std::string_view key) {
    Quietly([&] {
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
                                    {"rest_coin", RestaurantCoins()},
                                    {"target_value", row ? row->winScore : 0},
                                    {"target_type", row ? row->isFinish : 0},
                                    {"is_key_lvl", APIItemMapSupport::CheckLevelHasKey(rest, level, tier) ? "1" : "0"},
                                    {"total_key", APIItemMapSupport::GetKeyRequireToUnlockRest(rest)},
                                    {"current_key", DataManager::GetRestaurantKeys(rest)},
                                    {"db_version", GetCurrentGamePlayDBVersion()},
                                    {"level_db", GetLevelDB()}});
}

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
    const auto* row = GameplayDataManager::Instance()->CurrentGameplayDataRowEndless();
    TrackEvent("EventPlay", {{"event_id", WeeklyEventId()},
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
                             {"playtime", static_cast<int>(SecondsSince(APIEventManager::timeStartPlay))}});
}

void GameAnalyticManager::TrackingEventPlayBirthday() {
    const auto event = EventSP::SpecialEventManager::eventData();
    TrackEvent("FoodEventPlay",
               {{"event_id", event ? event->event_id : 0}, {"rest_id", GameplayManager::CurrentRestaurant}});
}

void GameAnalyticManager::TrackingGameplayTutorialStep(int rest, int level, int stage, int stepIndex,
                                                       std::string_view key) {
    TrackTutorialStep("GamePlayTut", rest, level, stage, stepIndex, key);
}

void GameAnalyticManager::TrackingMapTutorialStep(int rest, int level, int stage, int stepIndex, std::string_view key) {
    TrackTutorialStep("MapTut", rest, level, stage, stepIndex, key);
}

void GameAnalyticManager::TrackingTimeFirstOpen() {
    Quietly([] {
        TrackEvent("FIRST_PLAY", {{"splash_download", TimeSplash}, {"download_gameplay", SecondsSince(TimeSplash)}});
        TimeToGameplay = 0;
        TimeSplash = 0;
        SetLifeTimeAttemptsTracking();
    });
}

void GameAnalyticManager::StartTimeDownload() {
    TimeStartDownloadFile = static_cast<float>(Clock::RealTime());
}

void GameAnalyticManager::TrackingTimeDownloadFile(std::string_view fileKey) {
    Quietly([&] {
        TrackEvent("Download", {{"file_key", fileKey},
                                {"time", FloatUtils::GetExactFormat(SecondsSince(TimeStartDownloadFile))},
                                {"location", APIItemMapSupport::GetCurrentScene()}});
        TimeStartDownloadFile = 0;
    });
}

void GameAnalyticManager::TrackWatchAdsEvent(std::string_view location) {
    TrackEvent("WATCH_ADS_EVENT", {{"location", location}});
}

void GameAnalyticManager::FBPurchase(float localizedPrice, std::string_view isoCurrencyCode,
                                     std::string_view storeSpecificId, std::string_view localizedTitle) {
    platform::SocialNetwork::Get().LogPurchase(localizedPrice, isoCurrencyCode,
                                               {{"package_id", storeSpecificId}, {"package_name", localizedTitle}});
}
