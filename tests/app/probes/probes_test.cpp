/*
 * Checks the timing and reporting helpers by advancing the headless clock by chosen amounts and
 * reading back what they recorded. Freezes are queued by a probe and taken out one at a time,
 * spans are measured by name, and scene loads are tracked by handle and written as JSON lines. The
 * last test checks when a statistics node is removed.
 */
#include "app/probes/anr_watchdog.h"
#include "app/probes/game_performance_manager.h"
#include "engine/app/headless.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "foundation/diagnostics/remove_stats.h"
#include "foundation/diagnostics/time_measure.h"
#include "harness/game_test.h"
#include "platform/device.h"

TEST_F(EngineTest, TheWatchdogCountsAGapOfEightSecondsOrMoreAsAFreeze) {
    struct Case {
        float gap;
        int freezes;
    };
    // The limit is inclusive: 7.999 s passes as a slow frame, 8 s is queued as one freeze.
    for (const Case c : {Case{7.999f, 0}, Case{8, 1}, Case{9, 1}}) {
        SCOPED_TRACE(c.gap);
        // Probed by hand here; in the game every frame probes.
        ANRWatchdog& watchdog = *Node::Create("watchdog")->AddComponent<ANRWatchdog>();
        // Disabled so that the steps below add no probes of their own, which would split the gap
        // being measured.
        watchdog.SetEnabled(false);
        // The first run only starts the watch, however late it comes.
        Headless::Step(30);
        watchdog.Probe();
        // The 30 s before the first probe are not a gap, since there is no earlier probe to
        // measure from.
        EXPECT_EQ(watchdog.PendingCount(), 0);
        Headless::Step(c.gap);
        watchdog.Probe();
        ASSERT_EQ(watchdog.PendingCount(), c.freezes);
        if (c.freezes == 0) continue;
        const std::optional<std::string> line = watchdog.ReportOne();
        ASSERT_TRUE(line);
        EXPECT_EQ(*line, Format("ANRWatchdog: ANR detected! Elapsed time: {}ms", RoundToInt(c.gap * 1000)));
        // Reporting takes the freeze out of the queue, so a second call finds nothing.
        EXPECT_FALSE(watchdog.ReportOne());
    }
}

TEST(TimeMeasure, ASpanKeepsItsFirstStartAndOneThatNeverRanLastsNothing) {
    TimeMeasure& measure = *TimeMeasure::Instance();
    EXPECT_EQ(measure.End("never started"), 0);
    measure.Start("span");
    Headless::Step(1.5f);
    // A start while the span runs is ignored. The result is 1.5 + 0.5 s = 2000 ms; a restart would
    // give about 500.
    measure.Start("span");
    Headless::Step(0.5f);
    EXPECT_NEAR(measure.End("span", "done"), 2000, 20);
    EXPECT_FALSE(measure.IsRunning("span"));
    // Ending removes the span, so ending it again gives 0, as for a name never started.
    EXPECT_EQ(measure.End("span"), 0);
    EXPECT_TRUE(measure.LogWithSinceTime("Loaded scene Blank").starts_with("Loaded scene Blank at "));
}

TEST_F(GameTest, SceneLoadsAreRecordedWithTheirPlaceInTheListOfScenes) {
    struct Case {
        const char* scene;
        int annotation;
    };
    GamePerformanceManager& performance = *GamePerformanceManager::Instance();
    // StartGame comes last so that the final record in the file is the one with annotation 0,
    // which is checked below.
    for (const Case c : {Case{"DownloadData", 1}, Case{"SceneMap", 2}, Case{"Blank", 3}, Case{"StartGame", 0}}) {
        const uint64_t handle = performance.TrackLoadingSceneByName(c.scene);
        EXPECT_EQ(performance.tuner.annotation, c.annotation) << c.scene;
        Headless::Step(0.25f);
        performance.StopTrackLoadingScene(handle);
        // A handle may be stopped twice; the final record must still show the 0.25 s of its own
        // load.
        performance.StopTrackLoadingScene(handle);
    }
    // Empty pieces are dropped so that a newline at the end of the file does not become the last
    // record.
    const std::vector<std::string> lines =
        Strings::Split(Files::Read(Files::DataPath("performance.jsonl")), '\n', Strings::Empties::Drop);
    ASSERT_GE(lines.size(), 4u);
    const Json last = Json::Parse(lines.back());
    EXPECT_EQ(last["annotation"].AsInt(), 0);
    EXPECT_EQ(last["loading_state"].AsInt(), 5);
    EXPECT_NEAR(last["seconds"].AsDouble(), 0.25, 0.02);
}

TEST_F(EngineTest, TheStatisticsGoOnlyOnADevelopersDeviceInADevelopmentBuild) {
    // The returned reference turns null once the component has destroyed its node, which two
    // frames give it time to do.
    const auto withRemover = [] {
        const Ref<Node> stats = Node::Create("stats");
        stats->AddComponent<RemoveStats>();
        RunFrames(2);
        return stats;
    };
    EXPECT_TRUE(withRemover());
    // Listing this device meets one of the two conditions; the build kind decides the rest, so the
    // expectation holds in either build.
    Settings::Set("debug_devices", Json::MakeArray({Json(platform::Device::Get().Info().uniqueId)}).Write());
    EXPECT_EQ(withRemover() == nullptr, RemoveStats::IsDevelopmentBuild());
}
