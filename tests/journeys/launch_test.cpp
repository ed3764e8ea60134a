#include "devserver/server.h"
#include "engine/io/files.h"
#include "engine/io/temporary_folder.h"
#include "support/drive_launch.h"
#include "support/engine_test.h"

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

}  // namespace
