#include <cstdlib>

#include "engine/io/files.h"
#include "engine/io/temporary_folder.h"
#include "support/engine_test.h"

// The real program, launched twice on one data folder: the player buys the fryer's next level and leaves while it is
// on its way; on coming back the map hands it over and the fryer is at its top level.
namespace {

std::string Launch(const std::string& dataFolder, const std::string& script) {
    const std::string log = dataFolder + "-" + Files::FileNameWithoutExtension(script) + ".log";
    const std::string command =
        Format("'{}' --offline --data-dir '{}' '{}' > '{}' 2>&1", Files::Join(Files::ProgramFolder(), "velmora-drive"),
               dataFolder, SourcePath(Files::Join("tests/upgrades/journeys/shared", script)), log);
    if (std::system(command.c_str()) == 0) return {};
    const std::string output = Files::Read(log);
    return output.substr(output.find("FAILED") == std::string::npos ? 0 : output.find("FAILED"));
}

TEST(UpgradeJourney, ADeliveryOnItsWayArrivesAfterARestartAndIsCollected) {
    TemporaryFolder root;
    const std::string data = Files::Join(root.Path(), "player");
    ASSERT_EQ(Launch(data, "buy_fryer.drive"), "");
    EXPECT_EQ(Launch(data, "collect_fryer.drive"), "");
}

}  // namespace
