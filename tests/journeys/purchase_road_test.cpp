#include "devserver/server.h"
#include "engine/io/files.h"
#include "engine/io/temporary_folder.h"
#include "harness/drive_launch.h"
#include "harness/engine_test.h"

// The real program against the development server, buying gem packs of the upgrade screen in the simulated store's
// dialog by taps, and launched again as a player who quits and comes back.
namespace {

class PurchaseRoadTest : public ::testing::Test {
protected:
    std::string Launch(const std::string& script) {
        return LaunchDrive("--server " + server.Url(), data, SourcePath(Files::Join("tests/journeys/shared", script)));
    }

    TemporaryFolder serverFolder;
    devserver::Server server{{.dataFolder = serverFolder.Path()}};
    TemporaryFolder root;
    std::string data = Files::Join(root.Path(), "player");
};

TEST_F(PurchaseRoadTest, ABoughtPackLandsAndIsThereAfterARestart) {
    ASSERT_EQ(Launch("buy_gem_pack.drive"), "");
    ASSERT_EQ(Launch("gems_42_on_map.drive"), "");
}

// A start alone approves nothing: the pack is paid once by the launch after the store approves it.
TEST_F(PurchaseRoadTest, APurchaseLeftPendingIsPaidOnceByTheLaunchAfterTheStoreApprovesIt) {
    ASSERT_EQ(Launch("leave_gem_pack_pending.drive"), "");
    ASSERT_EQ(Launch("pending_not_paid_on_map.drive"), "");
    Files::Write(Files::Join(data, "settings.json"), R"({"store_pending": "approve"})");
    ASSERT_EQ(Launch("gems_42_on_map.drive"), "");
    ASSERT_EQ(Launch("gems_42_on_map.drive"), "");
}

TEST_F(PurchaseRoadTest, ACancelledOrDeclinedPurchaseSaysSoAndPaysNothing) {
    ASSERT_EQ(Launch("cancel_gem_pack.drive"), "");
    ASSERT_EQ(Launch("decline_gem_pack_ahead.drive"), "");
    ASSERT_EQ(Launch("gems_2_on_map.drive"), "");
}

TEST_F(PurchaseRoadTest, TheKitchenPackUpgradesTheCafeAndFliesItsCardsToTheUpgradeScreen) {
    ASSERT_EQ(Launch("buy_kitchen_pack.drive"), "");
}

}  // namespace
