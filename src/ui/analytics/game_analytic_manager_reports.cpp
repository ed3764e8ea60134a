/*
 * Reports tutorial steps, first-launch and download times, watched ads and purchases. Most timing
 * and tutorial work runs inside Quietly, so that a failing report is logged and does not stop the
 * game code that asked for it. Times are differences between the real-time clock and a stored
 * start. Purchases go to the social network's own log and not through TrackEvent.
 */
#include "data/config/restaurant_catalogue.h"
#include "data/save/data_manager.h"
#include "foundation/diagnostics/debug_utils.h"
#include "foundation/utilities/float_utils.h"
#include "foundation/values/played_level.h"
#include "platform/social_network.h"
#include "ui/analytics/analytic_reports.h"
#include "ui/analytics/game_analytic_manager.h"

using AnalyticReports::Quietly;
using AnalyticReports::SecondsSince;

namespace {

// Tutorials of later restaurants are not reported.
constexpr int kLastTutorialRestaurantIndex = 3;

// The limit applies to the restaurant's index in the catalogue, not its id; indexes up to 3 are
// reported. The lookup is inside Quietly too, so an exception from it is also logged.
void TrackTutorialStep(const char* event, int rest, int level, int stage, int stepIndex, std::string_view key) {
    AnalyticReports::Quietly([&] {
        if (RestaurantCatalogue::GetIndexResById(rest) > kLastTutorialRestaurantIndex) return;
        GameAnalyticManager::TrackEvent(
            event, {{"rest", rest}, {"stage", stage}, {"level", level}, {"stepIndex", stepIndex}, {"key", key}});
    });
}

}  // namespace

float AnalyticReports::SecondsSince(float realTime) {
    return static_cast<float>(Clock::RealTime()) - realTime;
}

int AnalyticReports::RestaurantCoins() {
    return DataManager::GetRestaurantCoins(PlayedLevel::restaurant);
}

// Catches what derives from std::exception; anything else thrown still reaches the caller.
void AnalyticReports::Quietly(const Action& report) {
    try {
        report();
    } catch (const std::exception& error) {
        DebugUtils::LogException(error);
    }
}

void GameAnalyticManager::TrackingTimeFirstOpen() {
    Quietly([] {
        // Splits the wait in two. With TimeSplash at 12 and the clock at 40, the event says 12 and
        // 28. It must be sent before TimeSplash is cleared below.
        TrackEvent("FIRST_PLAY", {{"splash_download", TimeSplash}, {"download_gameplay", SecondsSince(TimeSplash)}});
        TimeToGameplay = 0;
        TimeSplash = 0;
        // From here on CountLifeTimeAttempts counts this player's attempts.
        SetLifeTimeAttemptsTracking();
    });
}

void GameAnalyticManager::StartTimeDownload() {
    TimeStartDownloadFile = static_cast<float>(Clock::RealTime());
}

// Needs a StartTimeDownload before each report: the start is cleared afterwards, and a start of 0
// would measure the time since launch.
void GameAnalyticManager::TrackingTimeDownloadFile(std::string_view fileKey) {
    Quietly([&] {
        TrackEvent("Download", {{"file_key", fileKey},
                                {"time", FloatUtils::GetExactFormat(SecondsSince(TimeStartDownloadFile))},
                                {"location", Scenes::ActiveName()}});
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

void GameAnalyticManager::TrackingGameplayTutorialStep(int rest, int level, int stage, int stepIndex,
                                                       std::string_view key) {
    TrackTutorialStep("GamePlayTut", rest, level, stage, stepIndex, key);
}

void GameAnalyticManager::TrackingMapTutorialStep(int rest, int level, int stage, int stepIndex, std::string_view key) {
    TrackTutorialStep("MapTut", rest, level, stage, stepIndex, key);
}
