/*
 * Checks how the map's top bar counts hearts, unlimited time and coins as the wall clock jumps and
 * as windows change the bar's layout. Spend and Away both end by running game time, so the bar has
 * caught up before anything is read. Heart times are multiples of the configured period and
 * therefore follow the configuration.
 */
#include "app/map/topbar_map.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_store.h"
#include "data/hearts/heart_controller.h"
#include "data/save/data_manager.h"
#include "engine/render/camera.h"
#include "harness/reward_test.h"
#include "ui/top_bar/ui_topbar_manager.h"

namespace {

class HeartBarTest : public RewardTest {
protected:
    static int Period() { return GameConfigManager::Instance()->tableStore->heartCfg.durationRestore; }
    static void Spend(int hearts) {
        for (int spent = 0; spent < hearts; ++spent) HeartController::SubHeart();
        RunFor(1.2f);
    }
    static void Away(double seconds) {
        // Only the wall clock jumps; the 2.2 s run after it lets the bar notice.
        Clock::JumpWallClock(seconds);
        RunFor(2.2f);
    }
};

TEST_F(HeartBarTest, WholePeriodsBecomeHeartsEvenWhileTheBarIsHidden) {
    Spend(4);
    UITopbarManager::Instance()->HideTopbarMap();
    // One heart is left after spending four of five, and 3.5 periods add three whole ones, which
    // makes 4.
    Away(Period() * 3.5);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 4);
    // Had the spare half been kept, 0.5 + 0.75 = 1.25 periods would give a heart here. It takes
    // the next quarter to complete a period.
    Away(Period() * 0.75);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 4) << "the half period is dropped";
    Away(Period() * 0.25);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 5);
    EXPECT_FALSE(HeartController::CheckHasTimeHeart());
    EXPECT_EQ(TextOf("txtHeart"), "Full");
}

TEST_F(HeartBarTest, AClockSetBackGivesNothingAndAnUnreadableStartFillsUp) {
    Spend(3);
    Away(-Period() * 2);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 2);
    // The text cannot be read as a time, and the count then goes from 2 straight to 5.
    DataManager::GetDataCurrency()->SetString(HeartController::KeyTimeHeart, "soon");
    Away(0);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 5);
}

TEST_F(HeartBarTest, WithoutHeartsTheBarOffersMoreUnlessAWindowHasIt) {
    Spend(5);
    EXPECT_TRUE(Shows("txtHeartTimerSmall") && !Shows("txtHeart"));
    UITopbarManager::Instance()->ShowTopBarGemAndHeart();
    // A refresh of the count must not bring the button back while the bar is in the form a window
    // asked for.
    TopbarMap::Instance()->UpdateNumHeart();
    EXPECT_FALSE(Shows("btnAddHeart"));
    UITopbarManager::Instance()->UpdateTopBarState();
    Tap("btnAddHeart");
    EXPECT_TRUE(Shows("UIBuyHeart"));
}

TEST_F(HeartBarTest, UnlimitedHeartsCountDownAndEnd) {
    HeartController::AddTimeSecondsInfinity(600);
    Away(0);
    // From 10 minutes the 2.2 s run leaves about 9:57, and the prefix accepts any reading from
    // 9:50 to 9:59.
    EXPECT_TRUE(TextOf("txtCountInfinity").starts_with("00:09:5") && !Shows("txtHeart"));
    Away(600);
    EXPECT_TRUE(Shows("txtHeart") && !Shows("txtCountInfinity"));
    EXPECT_EQ(DataManager::GetDataCurrency()->GetString(HeartController::KeyTimeInfinity), "");
}

TEST_F(HeartBarTest, ACountThatIsRunningDoesNotOverwriteAnotherRestaurantsCoins) {
    DataManager::AddRestaurantCoins(1, 900, {});
    RunFor(0.2f);
    EXPECT_GT(TopbarMap::Instance()->GetCoin(), 0);
    EXPECT_LT(TopbarMap::Instance()->GetCoin(), 900);
    UITopbarManager::Instance()->ShowTopBarUpgrade(false, 4, false);
    // Long enough for the old count to write over restaurant 4's coins if it were still running.
    RunFor(1);
    EXPECT_EQ(TextOf("txtCoin"), "0");
}

// A window that shows the boosters' strip shows the strip's pill around its picture, as the other counters hold
// theirs, rather than a picture with nothing behind it.
TEST_F(HeartBarTest, TheBoostersPictureStandsInsideItsPill) {
    UITopbarManager::Instance()->ShowTopBarFull(false);
    RunFor(0.2f);
    const TopbarMap& bar = *TopbarMap::Instance();
    ASSERT_TRUE(bar.allBoostBar->IsActiveInTree());
    const Rect pill = Camera::ScreenRect(bar.allBoostBar->node());
    const Rect picture = Camera::ScreenRect(bar.imgAllBoosts->node());
    // The rectangles lie along the axes, so holding two opposite corners means holding the whole
    // picture.
    EXPECT_TRUE(pill.Contains(picture.min) && pill.Contains(picture.max));
}

}  // namespace
