#include "devserver/server.h"
#include "engine/io/files.h"
#include "engine/io/temporary_folder.h"
#include "harness/drive_launch.h"
#include "harness/engine_test.h"

// The real program against the development server, using the shop by taps and launched again as a player who quits
// and comes back.
namespace {

class ShopJourneyTest : public ::testing::Test {
protected:
    std::string Launch(const std::string& script) {
        return LaunchDrive("--server " + server.Url(), data, SourcePath(Files::Join("tests/shop", script)));
    }

    TemporaryFolder serverFolder;
    devserver::Server server{{.dataFolder = serverFolder.Path()}};
    TemporaryFolder root;
    std::string data = Files::Join(root.Path(), "player");
};

TEST_F(ShopJourneyTest, TabsSwipesTheFreeGemAndABoughtPackThatOutlivesARestart) {
    ASSERT_EQ(Launch("store/shared/shop_by_taps.drive"), "");
    ASSERT_EQ(Launch("store/shared/gems_43_after_restart.drive"), "");
}

TEST_F(ShopJourneyTest, WinsFillThePiggyBankAndItsWindowSellsIt) {
    EXPECT_EQ(Launch("piggy_bank/shared/fill_and_buy.drive"), "");
}

}  // namespace
