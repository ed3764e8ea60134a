#include <sstream>

#include "devserver/server.h"
#include "engine/io/files.h"
#include "engine/io/temporary_folder.h"
#include "harness/drive_launch.h"
#include "harness/engine_test.h"

// The real program, launched twice on one data folder, as a player who starts the game for the first time, plays the
// first level and comes back later: offline, against the development server, and against a server that takes the
// connection and never answers.
namespace {

enum class Road { Offline, Server, MuteServer };

std::string Launch(const std::string& options, const std::string& dataFolder, const std::string& script) {
    return LaunchDrive(options, dataFolder, SourcePath(Files::Join("tests/journeys/shared", script)));
}

class LaunchTest : public ::testing::TestWithParam<Road> {
protected:
    std::string Options() {
        switch (GetParam()) {
            case Road::Offline:
                return "--offline";
            case Road::MuteServer:
                server.Inject("/", devserver::Fault::Silence);
                [[fallthrough]];
            case Road::Server:
                return "--server " + server.Url();
        }
        return {};
    }

    TemporaryFolder serverFolder;
    devserver::Server server{{.dataFolder = serverFolder.Path()}};
    TemporaryFolder root;
};

TEST_P(LaunchTest, TheFirstLaunchPlaysTheFirstLevelAndTheNextOpensOnTheMap) {
    const std::string options = Options();
    const std::string data = Files::Join(root.Path(), "player");
    EXPECT_EQ(Launch(options, data, "first_launch.drive"), "");
    EXPECT_EQ(Launch(options, data, "second_launch.drive"), "");
}

std::string RoadName(const ::testing::TestParamInfo<Road>& info) {
    constexpr const char* kNames[] = {"Offline", "Server", "MuteServer"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Roads, LaunchTest, ::testing::Values(Road::Offline, Road::Server, Road::MuteServer), RoadName);

// Where nothing goes wrong, a launch prints no line that reads as an error: the game's own notes print as traces.
TEST(DriveLog, ALaunchWithoutFaultsPrintsNoErrors) {
    TemporaryFolder root;
    const std::string data = Files::Join(root.Path(), "player");
    ASSERT_EQ(Launch("--offline", data, "first_launch.drive"), "");
    std::istringstream lines{Files::Read(data + "-first_launch.log")};
    for (std::string line; std::getline(lines, line);) EXPECT_FALSE(line.starts_with("error: ")) << line;
}

TEST(DriveLog, TellsFaultsFromTheGamesOwnTracesAtTheErrorLevel) {
    const LineCase kCases[] = {
        {"error: OnSceneLoaded : SceneMap", false},
        {"error: 01/01/2024 12:00:00 [debugmusic] active bg music: True, False", false},
        {"error: UpgradeMadeCountWithOutCheckDeliverTime resId 4 num 9", false},
        {"error: [DeviceNotification] GetLastLocalNotificationEnum intentData ", false},
        {"error: totalSpent 120 newLevel 3", false},
        {"error: ShowRewardClaimStreak", false},
        {"error: ask heart cb  : 1022", false},
        {"error: SendHeartRequestCallBack  {\"to\":[\"1022\"]}", false},
        {"error: resID 4", false},
        {"warning: The deep link velmora://x cannot be read: no such level", false},
        {"Network status: NetVerified", false},
        {"error: api protocol apix/utc IESendAPI onFailed responseCode 0 error Request timeout", false},
        {"uncaught: tween: map::at", true},
        {"error: map::at", true},
        {"error: CheckAndSetCurrentCreationSpineState not found in [CreationSpineState] at item: Cup", true},
        {"error: [DeviceNotification] GetLastLocalNotificationEnum stoi", true},
        {"error: Cannot save prefs.db: disk full", true},
        {"warning: fallback all config to inbuild by Init exception: bad row", true},
        {"src/level/play/gameplay_manager.cpp:12:3: runtime error: signed integer overflow", true},
        {"==123==ERROR: AddressSanitizer: heap-use-after-free", true},
        {"velmora-drive: velmora.cpp:9: main: Assertion `x' failed.", true},
    };
    ExpectSingledOut(kCases, [](const char* line) { return RealErrors(line).size(); });
    // What a failed step prints of the screen is not the program's voice.
    EXPECT_TRUE(RealErrors("FAILED x.drive:3: tap btnPlay\nOn the screen:\n  txtMessage \"error: Exception\"").empty());
    EXPECT_EQ(RealErrors("error: OnInitData1\nerror: map::at\nerror: map::at\n").size(), 2u);
}

}  // namespace
