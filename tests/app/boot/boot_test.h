#pragma once

#include "app/boot/game_manager.h"
#include "app/boot/game_start_point.h"
#include "app/start_game.h"
#include "content/update/download_controller.h"
#include "data/remote/firebase_controller.h"
#include "foundation/scenes/scene_name.h"
#include "harness/engine_test.h"
#include "harness/fake_services.h"
#include "level/gateway/gameplay_api_manager.h"

/// Keeps when each event came, in game time.
class TimedAnalytics : public RecordedAnalytics {
public:
    void LogEvent(std::string_view name, const platform::AnalyticsParameters& parameters) override {
        RecordedAnalytics::LogEvent(name, parameters);
        times.emplace(std::string(name), Clock::Time());
    }
    /// Of the first event of that name, or -1.
    double TimeOf(const std::string& name) const {
        const auto found = times.find(name);
        return found == times.end() ? -1 : found->second;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Entry& entry : events) names.push_back(entry.name);
        return names;
    }

    std::multimap<std::string, double> times;
};

/// The real game from its loading scene, offline, with the analytics up from the start so that the boot's first
/// events are kept.
class BootTest : public EngineTest {
protected:
    enum class Player { New, Returning };

    explicit BootTest(LaunchOptions options = {.offline = true}) {
        options.dataDir = TestFolder();
        StartManagers(options);
        FirebaseController::Instance()->firebaseInitialized = true;
    }

    void Boot(Player player) {
        if (player == Player::Returning) {
            Gameplay::APIManager::Instance()->SetFinishedTutorial(Gameplay::TutorialEvent::None, 1, 1, 1);
        }
        Scenes::Load(SceneName::SCENE_DOWNLOAD_DATA);
        RunFrames();
    }

    static float Bar() {
        return DownloadController::Instance() ? DownloadController::Instance()->GetCurrentProcessValue() : 0;
    }

    /// Runs until the event has come, and gives the game time at which the bar first stood full in that while.
    double RunUntilEvent(const std::string& name, float timeoutSeconds = 60) {
        double fullAt = -1;
        EXPECT_TRUE(RunUntil(
            [&] {
                // The step that comes at last begins a run of its own, which empties the bar.
                if (analytics.TimeOf(name) >= 0) return true;
                if (Bar() < 1) fullAt = -1;
                if (fullAt < 0 && Bar() >= 1) fullAt = Clock::Time();
                return false;
            },
            timeoutSeconds))
            << name << " never came";
        return fullAt;
    }

    TimedAnalytics& analytics = platform::Analytics::Replace<TimedAnalytics>();
};
