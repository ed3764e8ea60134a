#include "devserver/server.h"
#include "engine/io/files.h"
#include "engine/io/temporary_folder.h"
#include "harness/drive_launch.h"
#include "harness/engine_test.h"

// The real program against the development server, watching the simulated adverts by taps.
namespace {

class AdvertJourneyTest : public ::testing::Test {
protected:
    std::string Launch(const std::string& script) {
        return LaunchDrive("--server " + server.Url(), data, SourcePath(script));
    }

    TemporaryFolder serverFolder;
    devserver::Server server{{.dataFolder = serverFolder.Path()}};
    TemporaryFolder root;
    std::string data = Files::Join(root.Path(), "player");
};

TEST_F(AdvertJourneyTest, AVideoFromTheHeartsWindowPaysOneHeartAfterTheAdvert) {
    EXPECT_EQ(Launch("tests/shop/ads/shared/watch_for_a_heart.drive"), "");
}

// Two players of one road through the café, one of whom bought a gem pack on the way.
TEST_F(AdvertJourneyTest, ADeliWinShowsAnAdvertToAPlayerWhoNeverPaidAndNoneToOneWhoDid) {
    ASSERT_EQ(Launch("tests/journeys/shared/win_cafe_level.drive"), "");
    EXPECT_EQ(Launch("tests/shop/ads/deli_win_advert.drive"), "");

    data = Files::Join(root.Path(), "payer");
    ASSERT_EQ(Launch("tests/journeys/shared/buy_gem_pack.drive"), "");
    EXPECT_EQ(Launch("tests/shop/ads/shared/deli_win_no_advert.drive"), "");
}

}  // namespace
