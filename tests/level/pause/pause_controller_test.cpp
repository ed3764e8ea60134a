/*
 * Opens the pause window over a running level and checks what resumes it, what its volume and
 * booster controls do and what quitting costs. PauseTest enters a level, lets it run for three
 * seconds and taps the pause button, so its bodies begin paused; the last test uses the plain
 * GameTest because it needs a level that is still moving. The tests tap the window's nodes, then
 * compare the game-wide pause flag, the wallet and the hearts with what the screen says.
 */
#include "level/pause/pause_controller.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/currency/data_currency.h"
#include "data/hearts/heart_controller.h"
#include "data/save/data_manager.h"
#include "drive/level_step.h"
#include "engine/io/prefs.h"
#include "engine/scene/lifecycle.h"
#include "harness/game_test.h"
#include "level/boosters/using_pre_play_boost.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/play/gameplay_manager.h"
#include "ui/popups/popup_manager.h"
#include "world_tour/lives/world_tour_heart_controller.h"
#include "world_tour/tour/world_tour_manager.h"

using namespace Gameplay;

namespace {

class PauseTest : public GameTest {
protected:
    // Settle comes last so that the window has finished opening before a body taps in it.
    PauseTest() {
        drive::EnterLevel(1, 12, 2);
        RunFor(3);
        Tap("pauseButton");
        Settle();
    }

    // Reads the flag of the whole game and not the window, so a test can tell a window that closed
    // from a level that moves again.
    static bool IsPaused() { return GameplayManager::IsPausedOrStoppedAllMotions == Vostrel::BOOL_EXTRA::TRUE; }
};

TEST_F(PauseTest, ATapOutsideResumesAndLosingFocusPausesAgain) {
    EXPECT_TRUE(IsPaused());
    // This point near the corner of the screen lies outside the window.
    TapAt({20, 20});
    RunFrames(2);
    EXPECT_FALSE(IsPaused());
    // No frame runs between losing focus and the check, so the window has to open within the call.
    Lifecycle::SetFocus(false);
    EXPECT_TRUE(Shows("UIPauseGame"));
}

TEST_F(PauseTest, TheBackKeyOverThePauseWindowAsksToQuitAndStayingKeepsTheLevelPaused) {
    Back();
    Settle();
    // The popup's key is the name of the message box with "quit_ui" added, which tells this
    // question from other uses of the same box.
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(std::string(UIConstants::UIMsgBox) + "quit_ui"));
    EXPECT_TRUE(Shows("UIPauseGame"));
    EXPECT_TRUE(IsPaused());

    // Staying resumes nothing while the pause window is open.
    Tap("btnYes");
    // Half a second lets the question go away, so the checks below see the pause window alone.
    RunFor(0.5f);
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(std::string(UIConstants::UIMsgBox) + "quit_ui"));
    EXPECT_TRUE(Shows("UIPauseGame"));
    EXPECT_TRUE(IsPaused());
    EXPECT_FALSE(Lifecycle::QuitRequested());
}

TEST_F(PauseTest, TheSupportDeskHasItsButton) {
    RunFor(1);
    EXPECT_TRUE(Shows("pausePopupBackButton"));
    EXPECT_TRUE(Shows("btnSupport"));
}

// The volumes stand as in the settings window, music above sounds, each with its name.
TEST_F(PauseTest, TheVolumesAreNamedAndInTheOrderOfTheSettings) {
    EXPECT_EQ(TextOf("music/txtLabel"), "Music");
    EXPECT_EQ(TextOf("sound/txtLabel"), "Sounds");
    // A greater y is higher on the screen.
    EXPECT_GT(ScreenCenter(Find("music/slider")).y, ScreenCenter(Find("sound/slider")).y);
}

TEST_F(PauseTest, UnmutingRestoresTheUsualVolume) {
    APIManager::Instance()->SetSoundVolume(0.3f);
    // Each step builds on the one before. Mute takes 0.3 to 0, minus at 0 stays at 0, the second
    // mute brings 0.65 and not the 0.3 from before, and plus adds 0.1 to reach 0.75.
    for (const auto& [button, volume] :
         {std::pair{"sound/mute", 0.f}, {"sound/minus", 0.f}, {"sound/mute", 0.65f}, {"sound/plus", 0.75f}}) {
        Tap(button);
        EXPECT_FLOAT_EQ(APIManager::Instance()->SoundVolume(), volume) << button;
    }
}

TEST_F(PauseTest, ABoosterBoughtWhilePausedStartsOnResuming) {
    DataCurrency& currency = *DataManager::GetDataCurrency();
    currency.SetGems(500);
    // One purchase brings three: the stock goes from 0 to 3 while paused, and starting the booster
    // takes one of them, which leaves 2.
    currency.SetBooster(BOOST_TYPE::MONEY_MAKER, 0, {});
    Tap("boostDoubCoin/btnBuy");
    Settle();
    Tap("buyButton");
    Settle();
    // The pause window must still count as open after the shop has closed over it, with nothing
    // spent so far.
    EXPECT_TRUE(GameplayManager::IsShowingGameplayPopup());
    EXPECT_EQ(currency.MoneyMakerBooster(), 3);

    Tap("pausePopupResumeButton");
    EXPECT_TRUE(GameplayManager::Instance()->IsUsingBoost_MoneyMaker);
    EXPECT_EQ(currency.MoneyMakerBooster(), 2);
    EXPECT_FALSE(IsPaused());
}

// Paused, a booster on unlimited time waits to be chosen, and one that the player holds none of is still for sale.
TEST_F(PauseTest, AnUnlimitedBoosterWaitsForTheChoiceAndStaysForSale) {
    DataCurrency& currency = *DataManager::GetDataCurrency();
    currency.SetBooster(BOOST_TYPE::TEFLON, 0, {});
    currency.AddBoosterUnlimit(BOOST_TYPE::TEFLON, 60, {});
    // The wallet was changed under a window that is already open, which gets a second to take the
    // change up.
    RunFor(1);
    const auto pause = GameplayPopupBaseController::Instance().As<PauseController>();
    // Stops the test before the fields are read if the current popup is not a PauseController.
    ASSERT_TRUE(pause);
    EXPECT_FALSE(pause->boostNoBurn->isUseBoost);
    EXPECT_TRUE(pause->boostNoBurn->unlimitRoot->IsActiveInTree());
    // Stock and unlimited time are separate: an empty stock keeps the buy button although free use
    // is running.
    EXPECT_TRUE(Shows("boostNoBurn/btnBuy"));
}

TEST_F(PauseTest, QuittingCostsOneHeartHoweverOftenItIsTapped) {
    const int hearts = DataManager::GetDataCurrency()->Heart();
    Tap("pausePopupBackButton");
    Settle();
    // In this question btnNo leaves and btnYes stays. The button is fired directly and twice with
    // no frame between, so the second press arrives before the window can close. With 5 hearts, 4
    // must remain, not 3.
    const Ref<Button> quit = Find("btnNo").GetComponent<Button>();
    quit->Fire();
    quit->Fire();
    RunFor(0.25f);
    EXPECT_EQ(DataManager::GetDataCurrency()->Heart(), hearts - 1);
}

// The window says what quitting costs: a heart, or none while hearts are unlimited, when no heart is taken.
TEST_F(PauseTest, TheQuitQuestionSaysWhetherLeavingCostsAHeart) {
    // The limited case has to come first, because the unlimited time set for the second is not
    // taken back within the loop.
    for (const bool unlimited : {false, true}) {
        SCOPED_TRACE(unlimited);
        if (unlimited) HeartController::SetTimeInfinity(3600);
        const int hearts = DataManager::GetDataCurrency()->Heart();
        Tap("pausePopupBackButton");
        Settle();
        EXPECT_EQ(TextOf("txtMessage"), unlimited ? "Your hearts are unlimited for now: leaving costs no heart."
                                                  : "Leaving now will cost you a heart.");
        EXPECT_EQ(Shows("numberText"), !unlimited);
        // Staying is the answer here, as leaving would end the level. The pause button is then
        // tapped so that the next round starts from an open pause window like the first.
        if (!unlimited) {
            Tap("btnYes");
            Settle();
            Tap("pauseButton");
            Settle();
            continue;
        }
        Tap("btnNo");
        RunFor(1);
        EXPECT_EQ(DataManager::GetDataCurrency()->Heart(), hearts);
    }
}

// In a tour with hearts of its own, leaving takes a tour heart: the window counts those, not the map's.
TEST_F(PauseTest, InATourWithHeartsOfItsOwnTheQuitQuestionCountsTheTourHearts) {
    // The tour is switched on after the fixture has entered the level and paused it, so the
    // question has to look at these values when it is asked.
    WorldTourManager::isPlaying = true;
    GameConfigManager::Instance()->tableGlobal->world_tour_new_live_system = 1;
    struct Case {
        bool mapUnlimited, tourUnlimited;
    };
    // One kind of heart is unlimited in each case, so a message that looks at the wrong kind is
    // wrong both times: unlimited map hearts must still warn of the cost.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.mapUnlimited);
        // Both times are cleared first, or the map's from the first case would still be running in
        // the second.
        HeartController::DeleteKeyCountInfinity();
        WorldTourHeartController::DeleteKeyCountInfinity();
        if (c.mapUnlimited) HeartController::SetTimeInfinity(3600);
        if (c.tourUnlimited) WorldTourHeartController::SetTimeInfinity(3600);
        Tap("pausePopupBackButton");
        Settle();
        EXPECT_EQ(TextOf("txtMessage"), c.tourUnlimited ? "Your hearts are unlimited for now: leaving costs no heart."
                                                        : "Leaving now will cost you a heart.");
        EXPECT_EQ(Shows("numberText"), !c.tourUnlimited);
        Tap("btnYes");
        Settle();
        Tap("pauseButton");
        Settle();
    }
}

// A dialog of the system, such as "Cannot Save" on a full disk, takes the player's eyes off a running level: the level
// pauses behind it, as when the game loses focus, and waits on its pause popup once the dialog is answered.
TEST_F(GameTest, ALevelPausesBehindADialogOfTheSystem) {
    drive::EnterLevel(1, 12, 2);
    RunFor(3);
    ASSERT_EQ(GameplayManager::IsPausedOrStoppedAllMotions, Vostrel::BOOL_EXTRA::FALSE);
    // The trouble is raised by hand, so the disk need not be full.
    Prefs::Troubled().Raise(Prefs::Trouble::CannotWrite, "prefs.db");
    RunFrames(3);
    ASSERT_TRUE(Shows("btnPositive"));
    EXPECT_EQ(GameplayManager::IsPausedOrStoppedAllMotions, Vostrel::BOOL_EXTRA::TRUE);
    // Ninety seconds would let waiting customers run out of patience if the level were still
    // moving behind the dialog.
    RunFor(90);
    EXPECT_FALSE(Shows("UINeedSecondChance")) << "customers left behind the dialog";
    Tap("btnPositive");
    // Answering the dialog does not set the level going: the pause window takes over and the flag
    // stays TRUE.
    RunFrames(3);
    EXPECT_TRUE(Shows("UIPauseGame"));
    EXPECT_EQ(GameplayManager::IsPausedOrStoppedAllMotions, Vostrel::BOOL_EXTRA::TRUE);
}

}  // namespace
