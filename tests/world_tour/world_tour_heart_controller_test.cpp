/*
 * Checks the tour's own lives, which are counted and granted apart from the ordinary hearts. The
 * fixture counts heart-change events while each test spends, adds or grants lives and then reads
 * the stored progress. Times are stored as text, so expected ends are built from the current clock
 * in the same format and compared as strings.
 */
#include "world_tour/lives/world_tour_heart_controller.h"

#include "data/config/table_store.h"
#include "data/hearts/heart_controller.h"
#include "data/rules/game_utils.h"
#include "foundation/events/event_manager.h"
#include "foundation/time/date_time_utils.h"
#include "world_tour/tour_fixture.h"

namespace {

using Lives = WorldTourHeartController;

class TourLives : public TourTest {
protected:
    TourLives() {
        // The limit is fixed at an hour so that the grants of 7200 seconds below exceed it.
        GameConfigManager::Instance()->tableStore->heartCfg.limitInfinity = 3600;
        EventManager::onHeartChange.Add(&watcher, [this] { ++events; });
    }
    // The listener captures this fixture, so it must be gone before the fixture is.
    ~TourLives() override { EventManager::onHeartChange.RemoveAll(&watcher); }

    static std::string In(int seconds) {
        return DateTimeUtils::ToStringFormatExact(DateTime::Now().AddSeconds(seconds));
    }

    Object watcher;
    int events = 0;
};

TEST_F(TourLives, LivesStayWithinTheMaximumAndALossStartsTheRefill) {
    EXPECT_EQ(Lives::GetCurrentHeart(), 5);
    Lives::SubHeart();
    EXPECT_EQ(Lives::GetCurrentHeart(), 4);
    EXPECT_EQ(Progress().GetString("time_heart"), In(0));
    // 4 + 3 would make 7, but the count stops at 5.
    Lives::AddHeart(3);
    EXPECT_EQ(Lives::GetCurrentHeart(), 5);
    Progress().SetTotalHearts(0);
    // A loss at zero leaves zero and does not go negative.
    Lives::SubHeart();
    EXPECT_EQ(Lives::GetCurrentHeart(), 0);
    EXPECT_EQ(events, 3);
}

TEST_F(TourLives, InfiniteLivesSpareTheCountAndRaiseNothing) {
    Progress().SetString("time_infinity", In(10));
    Lives::SubHeart();
    EXPECT_EQ(Lives::GetCurrentHeart(), 5);
    EXPECT_EQ(events, 0);
    bool played = false;
    Progress().SetTotalHearts(0);
    Lives::IsHasHeartOrInfinityHeart([&played] { played = true; }, {});
    EXPECT_TRUE(played);
}

TEST_F(TourLives, InfiniteTimeIsExtendedWithinTheLimit) {
    struct Case {
        std::string stored;
        int grant;
        std::string end;
    };
    // With 100 seconds left, 600 more end at 700, while 7200 more are cut to 3600 from now, not
    // 3600 on top of the rest.
    const std::vector<Case> cases{
        {"", 7200, In(3600)},
        {In(100), 7200, In(3600)},
        {In(100), 600, In(700)},
        // An end that has passed but was never cleared: the grant starts now.
        {In(-5000), 600, In(600)},
    };
    for (const Case& each : cases) {
        Progress().SetString("time_infinity", each.stored);
        Lives::AddTimeSecondsInfinity(each.grant);
        EXPECT_EQ(Progress().GetString("time_infinity"), each.end) << each.stored << " + " << each.grant;
    }
}

// The reward is granted by the data floor and kept by the tour, which the boot's listeners join.
TEST_F(TourLives, ARewardOfInfiniteLivesGoesToTheToursLives) {
    GameUtils::SaveGameRewardItem({.type = REWARD_TYPE::WORLD_TOUR_UNLIMIT_HEART, .quantity = 600}, false, {});
    EXPECT_EQ(Progress().GetString("time_infinity"), In(600));
    EXPECT_EQ(HeartController::GetTotalTimeRemainInfinity(), 0);
}

TEST_F(TourLives, AnEndedSpellIsClearedWhenRead) {
    Progress().SetString("time_infinity", In(-1));
    // Reading the remaining time is what empties the stored end, as the next check shows.
    EXPECT_EQ(Lives::GetTotalTimeRemainInfinity(), 0);
    EXPECT_EQ(Progress().GetString("time_infinity"), "");
}

}  // namespace
