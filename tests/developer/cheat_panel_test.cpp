/*
 * Checks who gets to see the cheat panel and its switch in the about window. The tester's answer,
 * the stored choice to disable the panel and the build flag decide together. Tests of the first
 * kind start the whole game offline, the others use the game fixture.
 */
#include "account/ui_delete_about.h"
#include "app/boot/game_manager.h"
#include "app/start_game.h"
#include "foundation/diagnostics/developer_seam.h"
#include "harness/engine_test.h"
#include "harness/game_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// Expectations compare with this flag, so the same tests run in builds with and without the tools.
// Without them, RunUntil has to time out and return false.
constexpr bool kTools = VELMORA_DEVELOPER_TOOLS;

// The panel comes with a tester's answer, never with the build alone, and only where the tools were built in.
TEST(DeveloperBuild, TheGameShowsTheCheatPanelOnATestersDeviceWhereItWasBuilt) {
    StartGame({.dataDir = TestFolder(), .offline = true});
    RunFor(3);
    EXPECT_FALSE(GameManager::IsTester);
    EXPECT_FALSE(Shows("cheatButton"));
    GameManager::OnTesterAnswer(true);
    EXPECT_TRUE(GameManager::IsTester);
    EXPECT_EQ(RunUntil([] { return Shows("cheatButton"); }, 5), kTools);
}

TEST(DeveloperBuild, ATesterWhoSwitchedThePanelOffStartsWithoutIt) {
    StartGame({.dataDir = TestFolder(), .offline = true});
    RunFor(3);
    // The choice is stored before the answer arrives, because the answer is what brings the panel
    // up.
    UIDeleteAbout::SetPressedDisableCheat(true);
    GameManager::OnTesterAnswer(true);
    RunFor(1);
    EXPECT_FALSE(Shows("cheatButton"));
}

TEST_F(GameTest, TheAboutWindowOfAPlayerHasNoPanelSwitch) {
    PopupManager::Open(UIConstants::UIDeleteAbout);
    Settle();
    EXPECT_FALSE(Find("btnCheatGo").IsActiveInTree());
}

TEST_F(GameTest, TheAboutWindowOfATesterSwitchesThePanel) {
    GameManager::OnTesterAnswer(true);
    PopupManager::Open(UIConstants::UIDeleteAbout);
    Settle();
    EXPECT_EQ(Find("btnCheatGo").IsActiveInTree(), kTools);
    if (!kTools) return;
    // The starting state is read and not assumed. If the panel shows, the first tap stores true
    // and hides it, and the second undoes both.
    const bool showing = DeveloperSeam::IsPanelShowing();
    EXPECT_EQ(TextOf("btnCheatGo"), showing ? "Disable Cheat" : "Enable Cheat");
    Tap("btnCheatGo");
    EXPECT_EQ(TextOf("btnCheatGo"), showing ? "Enable Cheat" : "Disable Cheat");
    EXPECT_EQ(UIDeleteAbout::PressedDisableCheat(), showing);
    EXPECT_EQ(DeveloperSeam::IsPanelShowing(), !showing);
    Tap("btnCheatGo");
    EXPECT_EQ(TextOf("btnCheatGo"), showing ? "Disable Cheat" : "Enable Cheat");
    EXPECT_EQ(UIDeleteAbout::PressedDisableCheat(), !showing);
}

}  // namespace
