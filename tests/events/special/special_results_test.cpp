/*
 * Checks what the special event's lose and win windows pay, count up on screen and report to
 * analytics. The fixture puts the game into a finished level with a known balance, and End sets
 * the takings and opens the window under test. Payment happens as the window opens, while the
 * labels catch up over the next seconds, so the tests read the balance both before and after the
 * count. The last test covers the bubbles that explain a win's rows.
 */
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "events/special/event_sp_ui_game_lose.h"
#include "events/special/event_sp_ui_game_win.h"
#include "events/special/special_event_manager.h"
#include "harness/reporting_test.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "level/play/gameplay_manager.h"
#include "ui/popups/popup_manager.h"

namespace {

using Gameplay::GameplayManager;

// A coin level of the café played as a party level, which its result windows read as they would the party's own.
class SpecialResultsTest : public ReportingTest {
protected:
    SpecialResultsTest() {
        // The expected balances build on this 100: 100 + 38 after the loss, 100 + 135 after the
        // win.
        DataManager::GetDataRes(1)->SetCoins(100);
        GameplayManager::CurrentRestaurant = 1;
        GameplayManager::CurrentLevel = 1;
        GameplayManager::CurrentClass = 1;
        Gameplay::GameplayDataManager::Instance()->CheckAndLoad(1);
        Gameplay::GameplayDataManager::Instance()->OnSetupLevel();
        EventSP::SpecialEventManager::mapCurrent = 1;
    }
    // The party level is marked in static state that would outlive the test, so it is cleared for
    // the next one.
    ~SpecialResultsTest() override { EventSP::SpecialEventManager::ResetCacheSpecialEvent(); }

    static int Coins() { return DataManager::GetRestaurantCoins(1); }

    template <class Window>
    static Ref<Window> End(const char* path, int food, int tips) {
        // The takings must be in place before the window opens, because opening it pays them. Coin
        // has to equal the sum of its parts, and the combo stays 0 so that a win has one empty
        // row.
        GameplayManager::CoinByFood = food;
        GameplayManager::CoinByTips = tips;
        GameplayManager::CoinByCombo = 0;
        GameplayManager::Coin = food + tips;
        const Ref<Window> window = PopupManager::Open<Window>(path);
        RunFrames(2);
        return window;
    }
};

}  // namespace

TEST_F(SpecialResultsTest, ALossPaysHalfItsCoinsRoundedUpInTheFrameThatEndsIt) {
    // Set before the window opens, since the loss is reported with this state as its lose_by.
    GameplayManager::PreviousGameplayState = Gameplay::PREVIOUS_GAMEPLAY_STATE::BURNT;
    const Ref<EventSP::UIGameLose> lose = End<EventSP::UIGameLose>(UIConstants::UIGameLoseSpecial, 60, 15);
    ASSERT_TRUE(lose);
    EXPECT_EQ(Coins(), 138) << "half of 75, rounded up, before the count shows it";
    // Long enough for the label to reach 38; the unchanged balance then shows that counting pays
    // nothing more.
    RunFor(1.5f);
    EXPECT_EQ(lose->txtCoinEarn->GetText(), "38");
    EXPECT_EQ(Coins(), 138);
    EXPECT_EQ(analytics.Last("LevelLose")["lose_by"], "BURNT");
    EXPECT_EQ(analytics.Last("LevelLose")["level"], "1_1_001");
    const auto lost = analytics.Last("LevelLose");
    EXPECT_EQ(lost.at("rest_coin"), "100") << "the coins before the loss paid its half";
    for (const char* added : {"is_key_lvl", "upgrade_made", "total_key", "level_db"})
        EXPECT_FALSE(lost.contains(added));
}

TEST_F(SpecialResultsTest, AWinCountsItsRowsInTurnIntoATotalThatWasPaidAtOnce) {
    const Ref<EventSP::UIGameWin> win = End<EventSP::UIGameWin>(UIConstants::UIGameWinSpecial, 120, 15);
    ASSERT_TRUE(win);
    EXPECT_EQ(Coins(), 235) << "paid as the window opens; the rows only count it";
    RunFor(0.4f);
    EXPECT_EQ(win->txtTip->GetText(), "0") << "the tips wait for the earned row";
    // The rows follow one another, so the total of 120 + 15 is complete only after both have
    // counted.
    RunFor(2);
    EXPECT_EQ(win->txtCoinFood->GetText(), "120");
    EXPECT_EQ(win->txtTip->GetText(), "15");
    EXPECT_EQ(win->txtTotalCoin->GetText(), "135");
    EXPECT_EQ(win->txtCombo->GetText(), "0") << "a row of nothing is skipped";
    const auto won = analytics.Last("LevelWin");
    EXPECT_EQ(won.at("coin_by_food"), "120");
    EXPECT_EQ(won.at("rest_coin"), "100") << "the coins before the win paid its own";
    for (const char* added : {"is_key_lvl", "upgrade_made", "total_key", "level_db"}) EXPECT_FALSE(won.contains(added));
    EXPECT_EQ(Coins(), 235);
}

// A row's bubble closes by a second tap on its button or by itself after five seconds; a tap elsewhere on the window
// leaves it open.
TEST_F(SpecialResultsTest, AWinRowsBubbleClosesByItsOwnButtonOrInTime) {
    const Ref<EventSP::UIGameWin> win = End<EventSP::UIGameWin>(UIConstants::UIGameWinSpecial, 120, 15);
    ASSERT_TRUE(win);
    // Past the counting, which the test above finds finished after 2.4 seconds.
    RunFor(3);
    Tap("btnTip");
    ASSERT_TRUE(win->bubbleInfor->IsActiveSelf());
    EXPECT_FALSE(win->txtInfor->GetText().empty());
    EXPECT_FALSE(Plays("Sound_Click_Button")) << "a row's bubble has no click of its own";
    Tap("normalRoot");
    EXPECT_TRUE(win->bubbleInfor->IsActiveSelf()) << "closed by a tap beside its button";
    Tap("btnTip");
    EXPECT_FALSE(win->bubbleInfor->IsActiveSelf());

    // A new bubble gets its full five seconds: still open at 4.5, gone at 5.5.
    Tap("btnTotalCoin");
    ASSERT_TRUE(win->bubbleInfor->IsActiveSelf());
    RunFor(4.5f);
    EXPECT_TRUE(win->bubbleInfor->IsActiveSelf());
    RunFor(1);
    EXPECT_FALSE(win->bubbleInfor->IsActiveSelf());
}
