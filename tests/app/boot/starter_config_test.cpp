/*
 * Checks how the boot settles its starter configuration: from the remote value when the network is
 * on and the value reads as an object of the right shape, otherwise from the fallback.
 * LoadStarterConfig is called by itself on a start point that the fixture makes, with remote
 * values and analytics replaced by fakes, so the result is read from Config and the path taken
 * from the events.
 */
#include "app/boot/game_start_point.h"
#include "data/remote/firebase_controller.h"
#include "engine/io/settings.h"
#include "engine/net/network.h"
#include "harness/fake_services.h"
#include "harness/game_test.h"

namespace {

class StarterConfigTest : public GameTest {
protected:
    StarterConfigTest() {
        FirebaseController::Instance()->firebaseInitialized = true;
        // One flag is on and the other off, so a result taken from here differs from what an empty
        // object gives.
        boot->fallbackConfig = {.IgnoreValidate = true, .IgnoreHash = false};
    }

    static void GoOnline() {
        Network::SetEnabled(true);
        Settings::Set("server_url", "http://127.0.0.1:9");
    }

    Shared<GameStartPoint> boot = Make<GameStartPoint>();
    FixedRemoteConfig& remote = platform::RemoteConfig::Replace<FixedRemoteConfig>();
    RecordedAnalytics& analytics = platform::Analytics::Replace<RecordedAnalytics>();
};

}  // namespace

TEST_F(StarterConfigTest, TheRemoteValueIsTakenOnlyWhenItReadsAsAStarterConfiguration) {
    struct Case {
        const char* text;
        StarterConfig config;
        const char* event;
    };
    const StarterConfig fallback = {.IgnoreValidate = true, .IgnoreHash = false};
    // A field that is absent reads as false, not as the fallback's value, and an unknown field
    // does no harm. One field of the wrong type rejects the whole value.
    const Case cases[] = {
        {"", fallback, "Load_Starter_Config_Error"},
        {"{}", {false, false}, "Load_Starter_Config_Success"},
        {R"({"IgnoreHash": true})", {false, true}, "Load_Starter_Config_Success"},
        {R"({"IgnoreValidate": true, "IgnoreHash": true, "Other": 3})", {true, true}, "Load_Starter_Config_Success"},
        {"null", fallback, "Load_Starter_Config_Error"},
        {"[true]", fallback, "Load_Starter_Config_Error"},
        {R"({"IgnoreHash": "yes"})", fallback, "Load_Starter_Config_Error"},
        {"{IgnoreHash", fallback, "Load_Starter_Config_Error"},
    };
    GoOnline();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        remote.values[GameStartPoint::CONFIG_REMOTE_KEY] = c.text;
        // Events and configuration are both cleared, so that nothing left by the row before can
        // satisfy this one.
        analytics.events.clear();
        boot->Config = {};
        boot->LoadStarterConfig();
        EXPECT_EQ(boot->Config.IgnoreValidate, c.config.IgnoreValidate);
        EXPECT_EQ(boot->Config.IgnoreHash, c.config.IgnoreHash);
        EXPECT_EQ(analytics.Count("Load_Starter_Config"), 1);
        EXPECT_EQ(analytics.Count(c.event), 1);
    }
}

TEST_F(StarterConfigTest, OfflineTheFallbackStandsWithoutAsking) {
    // This value would read as two false flags, so the true one below can only come from the
    // fallback.
    remote.values[GameStartPoint::CONFIG_REMOTE_KEY] = "{}";
    boot->LoadStarterConfig();
    EXPECT_TRUE(boot->Config.IgnoreValidate);
    // Neither outcome is reported, because no remote value was read at all.
    EXPECT_EQ(analytics.Count("Load_Starter_Config_Success") + analytics.Count("Load_Starter_Config_Error"), 0);
}
