/*
 * Checks how hearts are lost, refilled, claimed and made unlimited, moving the wall clock by hand
 * instead of waiting. The fixture sets its own heart timings before a test starts, so the expected
 * seconds follow from those numbers and not from the shipped table.
 */
#include "data/hearts/heart_controller.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_store.h"
#include "harness/game_test.h"
#include "platform/local_notifications.h"

namespace {

// A heart every half hour, and a daily window from 15:00 to 16:00. The clock starts at noon.
class Hearts : public GameTest {
protected:
    // GameTest's constructor has run by now, so the store table exists to be changed.
    Hearts() {
        GameConfigManager::Instance()->tableStore->heartCfg = {
            .hStart = 15, .durationInfinity = 3600, .durationRestore = 1800};
    }

    static void Lose(int hearts) {
        for (int i = 0; i < hearts; ++i) HeartController::SubHeart();
    }
};

}  // namespace

TEST_F(Hearts, RefillFromTheFirstLossAndStopAtFive) {
    Lose(1);
    // Of the first 1800 seconds 1200 are left, and the second loss adds 1800, hence 3000. A later
    // loss must not restart the running clock.
    Clock::JumpWallClock(600);
    Lose(1);
    EXPECT_NEAR(HeartController::GetFullRefillTime(), 3000, 1);
    HeartController::AddHeart(3);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 5);
}

// Lives a claim paid above the maximum are held: nothing takes them back, and the first loss leaves the hearts full.
TEST_F(Hearts, LivesAboveTheMaximumAreKeptAndLostOneByOne) {
    HeartController::AddClaimedHeart(1);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 6);
    HeartController::AddHeart(2);
    HeartController::AddTimeSecondsInfinity(60);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 6) << "a refill or unlimited hearts take none away";
    EXPECT_FALSE(HeartController::HasRoomFor(1));
    // One second past the unlimited minute, so the next loss counts.
    Clock::JumpWallClock(61);
    Lose(1);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 5);
    EXPECT_EQ(HeartController::GetFullRefillTime(), 0);
    EXPECT_FALSE(HeartController::CheckHasTimeHeart()) << "no refill clock for full hearts";
    Lose(1);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 4);
    EXPECT_TRUE(HeartController::HasRoomFor(1));
    EXPECT_FALSE(HeartController::HasRoomFor(2));
    Lose(4);
    EXPECT_TRUE(HeartController::HasRoomFor(7)) << "a gift larger than the maximum fits into empty hearts";
}

TEST_F(Hearts, CostNothingWhileUnlimited) {
    HeartController::AddTimeSecondsInfinity(5000);
    // Replaces the 5000 seconds and does not add to them; otherwise the loss after 601 seconds
    // would still be free.
    HeartController::SetTimeInfinity(600);
    Lose(1);
    EXPECT_FALSE(HeartController::CheckHasTimeHeart());
    Clock::JumpWallClock(601);
    Lose(1);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 4);
}

TEST_F(Hearts, TheDailyWindowIsGrantedOnceAndOnlyAfterRunningOut) {
    // Noon plus 3.5 hours is 15:30, inside the window, but with full hearts it is not yet granted
    // and reads -1.
    Clock::JumpWallClock(3.5 * 3600);
    EXPECT_EQ(HeartController::GetTimeRemainInfinityDaily(), -1);
    Lose(5);
    EXPECT_TRUE(HeartController::CheckHasTimeInfinity());
    // Asking again must not grant a second time: what remains is the 1800 seconds to 16:00.
    EXPECT_TRUE(HeartController::CheckHasTimeInfinity());
    EXPECT_EQ(HeartController::GetCurrentHeart(), 5);
    EXPECT_NEAR(HeartController::GetTotalTimeRemainInfinity(), 1800, 2);
}

// A heart due at 12:30 is announced then; one due at 20:30 would be announced at 08:00 of the day, which has passed.
TEST_F(Hearts, TheNextHeartIsAnnouncedUnlessItIsDueInTheEvening) {
    Lose(5);
    HeartController::CheckRegainHeartNotification2();
    Clock::JumpWallClock(8 * 3600);
    // Restarts the refill clock at 20:00, so the next heart is due at 20:30; the old clock would
    // still count from noon.
    HeartController::DeleteKeyCountTime();
    HeartController::SetTimeHeart();
    HeartController::CheckRegainHeartNotification2();
    const auto scheduled = platform::LocalNotifications::Get().Scheduled();
    ASSERT_EQ(Count(scheduled), 1);
    EXPECT_EQ(scheduled[0].fireTime.ToString("yyyy/MM/dd HH:mm"), "2024/06/12 12:30");
}
