/*
 * Opens the win, lose and endless result windows and checks what they pay, show, count and report.
 * The End helper closes the earlier window, puts the run's coins in GameplayManager::Coin and
 * opens the new one, so the payment happens on opening and the tests then wait for the counting
 * animations. Streak, coins, losses and the current level live in static managers and save data,
 * so several windows opened in one test build on each other. Restaurant 1 starts with 100 coins,
 * and the expected sums are counted from there.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/boost_type.h"
#include "data/currency/data_currency.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "events/weekly/api_event_manager.h"
#include "harness/reporting_test.h"
#include "level/play/gameplay_manager.h"
#include "level/results/ui_game_lose.h"
#include "level/results/ui_game_win.h"
#include "level/results/winning_streak_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "progression/rules/api_level_support.h"
#include "shop/ads/iron_source_controller.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "upgrades/rules/upgrade_manager.h"

namespace {

using Gameplay::GameplayManager;

class ResultsTest : public ReportingTest {
protected:
    // The base of the sums below: a win of 250 must give 350, and a loss of 7 must give 104.
    ResultsTest() { DataManager::GetDataRes(1)->SetCoins(100); }

    static int Coins() { return DataManager::GetRestaurantCoins(GameplayManager::CurrentRestaurant); }
    static TableGlobal& Global() { return *GameConfigManager::Instance()->tableGlobal; }

    template <class Window>
    static Ref<Window> End(const char* path, int coins) {
        // The old window has to be gone before the next opens, and a frame passes for that.
        // Opening is what pays and counts a result, so a window left standing would not give a
        // second one.
        PopupManager::Instance()->DestroyUIPopup(path);
        RunFrames();
        // Set before Open, because the window takes the run's earnings from here.
        GameplayManager::Coin = coins;
        const Ref<Window> window = PopupManager::Open<Window>(path);
        RunFrames(2);
        return window;
    }
    static Ref<UIGameWin> Win(int coins) { return End<UIGameWin>(UIConstants::UIGameWin, coins); }
    static Ref<UIGameLose> Lose(int coins) { return End<UIGameLose>(UIConstants::UIGameLose, coins); }

    // Swaps in a map scene that has a canvas and nothing else, so a window that looks for a
    // level's button there finds none.
    static void ArriveOnAnEmptyMap() {
        PopupManager::Instance()->ClearAllPopWindows();
        Templates::Define("Scenes/SceneMap", "<Node><Canvas/></Node>");
        Scenes::Load("SceneMap");
    }
};

TEST_F(ResultsTest, TheStreakBonusFollowsTheRowsAndTheLastOneCapsIt) {
    struct Case {
        std::vector<WinningStreakModel> rows;
        int wins;
        int bonusOn57;
    };
    const WinningStreakModel first{.coinBonus = 10, .winTime = 1};
    const WinningStreakModel third{.coinBonus = 20, .winTime = 3};
    // Worked on 57 coins with fractions dropped: 10% is 5.7 and gives 5, 20% is 11.4 and gives 11.
    // Two wins fall between the rows for 1 and 3 and earn nothing, while four wins are past the
    // last row and keep its 20%. In the final case the rows are swapped, so the last row is the
    // one for 1 win; three wins are past it and get its 10%, although another row names 3 exactly.
    const Case cases[] = {
        {{}, 2, 0}, {{first, third}, 1, 5}, {{first, third}, 2, 0}, {{first, third}, 4, 11}, {{third, first}, 3, 5}};
    for (const Case& test : cases) {
        Global().winningStreakData = test.rows;
        WinningStreakManager::ResetStreak();
        for (int i = 0; i < test.wins; ++i) WinningStreakManager::CountWinning();
        EXPECT_EQ(WinningStreakManager::GetNumCoinBonus(57), test.bonusOn57) << test.wins << " wins";
    }
    // Switched off, the streak gives no bonus and counts no win: the stored number stays at the 3
    // wins of the last case.
    Global().enableWinningStreak = 0;
    WinningStreakManager::CountWinning();
    EXPECT_EQ(WinningStreakManager::GetNumCoinBonus(57), 0);
    EXPECT_EQ(DataManager::GetDataModel().common->GetInt("cw"), 3);
}

// The win screen's sign carries the streak's icon: a bonus it has not shown yet is kept at once and counted up, one
// it has shown stands there from the start.
TEST_F(ResultsTest, TheStreakIconCountsUpOnlyToABonusItHasNotShown) {
    WinningStreakManager::CountWinning();
    Win(0);
    // The new bonus is stored as shown within the first frames, while the label is still counting
    // up to it. Leaving the window early therefore does not make the count-up play again.
    EXPECT_EQ(WinningStreakManager::GetCoinBonusBefore(), 10);
    RunFor(1.5f);
    EXPECT_NE(TextOf("txtCoinBonus"), "10%");
    RunFor(1);
    EXPECT_EQ(TextOf("txtCoinBonus"), "10%");

    // No win was counted in between, so the bonus is still 10% and equals the one already shown;
    // the label has it at 1.5 seconds, when the first window was still counting.
    Win(0);
    RunFor(1.5f);
    EXPECT_EQ(TextOf("txtCoinBonus"), "10%");
    EXPECT_EQ(WinningStreakManager::GetCoinBonusBefore(), 10);
}

TEST_F(ResultsTest, AWinPaysOnceAndReportsTheCoinsFromBefore) {
    Win(250);
    RunFor(2.5f);
    EXPECT_EQ(Coins(), 350);
    EXPECT_EQ(TextOf("txtCoin"), "250");
    // The report carries the balance before the payment, 100, although the save already holds 350.
    EXPECT_EQ(analytics.Last("LevelWin")["rest_coin"], "100");
    EXPECT_EQ(analytics.Last("Rest1_Level1_Completed")["level"], "1_1_001");
    Tap("btnGreat");
    EXPECT_EQ(analytics.Count("LVL_01_1_001_GREAT"), 1);
}

TEST_F(ResultsTest, AReplayKeepsTheLastTierAndSilverStarsAreCountedToTwo) {
    DataManager::GetDataRes(1)->AddToGameLoseData("1_1");
    // Three wins with a silver star give 1, 2 and 2: the total stops at two.
    for (const int expected : {1, 2, 2}) {
        EXPECT_TRUE(Win(0)->IsSilverStar());
        EXPECT_EQ(UIGameWin::TotalWinGrey(), expected);
    }
    // A replay changes lvWin to 41 but leaves tierWin at the 1 set by the wins above, even though
    // the window's own tier reads 99.
    APILevelSupport::levelReplay = 41;
    EXPECT_EQ(Win(0)->tier, 99);
    EXPECT_EQ(UIGameWin::lvWin, 41);
    EXPECT_EQ(UIGameWin::tierWin, 1);
}

TEST_F(ResultsTest, WithoutAVideoTheDoubleCoinsButtonExplainsAndGivesTheButtonsBack) {
    const Ref<UIGameWin> win = Win(40);
    // Switched on directly, so the tap does not depend on whether the window offers the video at
    // this level.
    win->btnAds->SetActive(true);
    RunFor(1.5f);
    Tap("btnAds");
    EXPECT_TRUE(RunUntil([] { return Shows("UIMsgBox"); }));
    EXPECT_TRUE(win->btnGreat->IsInteractable());
    // The 40 coins are paid once, 100 + 40, with nothing doubled.
    EXPECT_EQ(Coins(), 140);
}

// A video closed before its end must leave a screen that can still be left, and pays nothing.
TEST_F(ResultsTest, AVideoClosedEarlyGivesTheWinScreenItsButtonsBack) {
    // Put in place before DoInit, so that the controller starts up on the fake and its listener is
    // the one called below.
    FakeAdverts& ads = platform::Adverts::Replace<FakeAdverts>();
    IronSourceController::Instance()->DoInit();
    const Ref<UIGameWin> win = Win(40);
    win->btnAds->SetActive(true);
    RunFor(1.5f);
    ads.MakeReady();
    Tap("btnAds");
    RunFor(0.6f);
    ASSERT_EQ(ads.shows, std::vector<std::string>{"GameWin"});
    EXPECT_FALSE(win->btnGreat->IsInteractable());
    // Closed with no reward reported first, which is how a video ended early looks to the
    // controller.
    ads.listener.onClosed(platform::AdKind::Rewarded);
    RunFor(1.5f);
    EXPECT_TRUE(win->btnGreat->IsInteractable());
    EXPECT_TRUE(win->btnAds->IsInteractable());
    EXPECT_EQ(Coins(), 140);
    Tap("btnGreat");
    // Great has to work after the closed video, and the locked button is the sign that the tap was
    // accepted.
    EXPECT_FALSE(win->btnGreat->IsInteractable());
}

// The level before the video's gate holds Great for the video's lesson, and where no lesson teaches it Great still
// leads on.
TEST_F(ResultsTest, GreatLeadsOnAtTheVideosGateWhenNoLessonTeachesTheVideo) {
    GameplayManager::CurrentRestaurant = 1;
    GameplayManager::CurrentLevel = 7;
    GameplayManager::CurrentClass = 1;
    const Ref<UIGameWin> win = Win(40);
    win->btnAds->SetActive(true);
    RunFor(1.5f);
    Tap("btnGreat");
    // Both buttons lock once the screen starts to leave, so this shows that Great was not held
    // back for a lesson.
    EXPECT_FALSE(win->btnGreat->IsInteractable());
    EXPECT_FALSE(win->btnAds->IsInteractable());
}

TEST_F(ResultsTest, TheCelebrationClosesTheWinScreenEvenWithoutAButtonForTheLevel) {
    APIItemMapSupport::needPlayAddKeyAnim = true;
    const Ref<UIGameWin> win = Win(7);
    ArriveOnAnEmptyMap();
    RunFor(0.4f);
    // The window opened before the map was swapped and is still alive after 0.4 seconds. The Ref
    // turns false when it is destroyed, which the next wait relies on.
    ASSERT_TRUE(win);
    EXPECT_TRUE(RunUntil([&] { return !win; }));
    EXPECT_FALSE(APIItemMapSupport::needPlayAddKeyAnim);
}

TEST_F(ResultsTest, TheTopTierOfALaterRestaurantGivesALuckyBoxBeforeTheScreenCloses) {
    GameplayManager::CurrentRestaurant = 4;
    GameplayManager::CurrentClass = APIItemMapSupport::GetMaxStageRestaurant(4);
    const Ref<UIGameWin> win = Win(7);
    ArriveOnAnEmptyMap();
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
    Settle();
    // The box holds the window open: it must still stand after everything has settled and may
    // close once the box is claimed.
    EXPECT_TRUE(win);
    Tap("btnClaim");
    EXPECT_TRUE(RunUntil([&] { return !win; }));
}

TEST_F(ResultsTest, ALossPaysHalfEndsTheStreakAndOffersHelpFromTheFifth) {
    WinningStreakManager::CountWinning();
    WinningStreakManager::SetKeyCountAnim(10);
    Lose(7);
    // Half of 7 is 3.5 and is rounded up to 4, so 100 becomes 104 in the save at once. The top bar
    // still reads 100 until the coins have flown in.
    EXPECT_EQ(Coins(), 104);
    EXPECT_EQ(TextOf("txtCoinTopBar"), "100");
    EXPECT_EQ(TextOf("txtCoinBonus"), "10%");
    RunFor(3);
    EXPECT_EQ(TextOf("txtCoinBonus"), "0%");
    EXPECT_EQ(WinningStreakManager::GetNumTimeWinning(), 0);
    // The loss above was the first, so the loop starts at 2, and the help button may show at 5
    // alone.
    for (int loss = 2; loss <= 5; ++loss) EXPECT_EQ(Lose(0)->btnHelp->IsActiveSelf(), loss == 5);
}

TEST_F(ResultsTest, TheCoinsLandBeforeRetryAndASecondButtonCannotCutIn) {
    const Ref<UIGameLose> lose = Lose(40);
    Settle();
    Tap("btnRetry");
    EXPECT_FALSE(Plays("Sound_Click_Button")) << "the lose screen's ways on have no click of their own";
    // Called directly, past the button, while Retry is already waiting for the coins. It has to be
    // refused, which the count of zero reports at the end confirms.
    lose->OnClickBtnUpgrade();
    ASSERT_TRUE(RunUntil([&] { return lose->coinEarned == 0; }));
    RunFor(0.9f);
    // Half of 40 is 20, so the bar has to reach 120 before the window goes.
    EXPECT_EQ(TextOf("txtCoinTopBar"), "120");
    EXPECT_TRUE(RunUntil([&] { return !lose; }));
    EXPECT_EQ(analytics.Count("BTN_UPGRADE_GAMELOSE"), 0);
}

TEST_F(ResultsTest, UpgradeOffersComeOnEverySecondLossThenEveryThirdAndThenStop) {
    DataManager::SetRestaurantLevels(1, 20);
    const Ref<UIGameLose> lose = Lose(0);
    // Offers need something to recommend: here the recommended gems are 50 above what the player
    // owns and differ from the last recommendation.
    lose->redDotUpgradeCount = 2;
    UpgradeManager::totalGemRecomendCurrent = DataManager::GetDataCurrency()->Gems() + 50;
    UpgradeManager::gemRecomendLast = 10;
    std::vector<int> offeredAt;
    for (int losses = 1; losses <= 24; ++losses) {
        DataManager::GetDataRes(1)->SetNumLoseData("1_1", losses);
        if (lose->HasUpgradeOffer()) offeredAt.push_back(losses);
        lose->CheckShowUpgradeOffer();
    }
    // Second losses give 2, 4 and 6, third ones 9, 12 and 15. The loop runs on to 24, so 18, 21
    // and 24 show that no offer follows the sixth.
    EXPECT_EQ(offeredAt, (std::vector{2, 4, 6, 9, 12, 15}));
}

TEST_F(ResultsTest, AnEndlessRunNamesItsFailureUnlessItWasLeftByChoice) {
    APIEventManager::dicScoreMe["1"].best_score = 800;
    APIEventManager::isBackMap = true;
    // A score of 900 beats the stored 800 and is shown as the best. The next window shows 800
    // again, so the stored entry is not overwritten here.
    End<UIPopWindows>(UIConstants::UIGameLoseEndless, 900);
    RunFor(2);
    EXPECT_EQ(TextOf("txtBestScore"), "900");

    GameplayManager::PreviousGameplayState = Gameplay::PREVIOUS_GAMEPLAY_STATE::CUS_LEAVED;
    End<UIPopWindows>(UIConstants::UIGameLoseEndless, 500);
    // The first tap leaves the reason for the failure on screen, and the second, after the pause,
    // leads on to the scores.
    Tap("btnNextFail");
    EXPECT_EQ(TextOf("txtFail"), I18nExtension::GetTextI18n("GamePlay/Lose_by_cus_leave"));
    RunFor(1.6f);
    Tap("btnNextFail");
    EXPECT_FALSE(Plays("Sound_Click_Button"));
    RunFrames();
    EXPECT_EQ(TextOf("txtCurrentScore"), "500");
    EXPECT_EQ(TextOf("txtBestScore"), "800");
}

}  // namespace
