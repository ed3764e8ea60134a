#include "engine/io/files.h"
#include "engine/io/temporary_folder.h"
#include "harness/drive_launch.h"
#include "harness/engine_test.h"

// The real program, launched twice on one data folder: the player buys the fryer's next level and leaves while it is
// on its way; on coming back the map hands it over and the fryer is at its top level.
namespace {

std::string Launch(const std::string& dataFolder, const std::string& script) {
    return LaunchDrive("--offline", dataFolder, SourcePath(Files::Join("tests/upgrades/journeys/shared", script)));
}

TEST(UpgradeJourney, ADeliveryOnItsWayArrivesAfterARestartAndIsCollected) {
    TemporaryFolder root;
    const std::string data = Files::Join(root.Path(), "player");
    ASSERT_EQ(Launch(data, "buy_fryer.drive"), "");
    EXPECT_EQ(Launch(data, "collect_fryer.drive"), "");
}

}  // namespace
