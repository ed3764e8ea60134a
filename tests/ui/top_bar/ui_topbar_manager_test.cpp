/*
 * Pushes and pops top bar states and checks which counters show, whether the bar is visible and at
 * which order it lies. A push counts once ShowTopbarMap has made the bar, so cases that need
 * states call MakeBar first. UpdateTopBarState pops one state and shows the one beneath it, or the
 * default set when none is left; after a change to another scene the last pop hides the bar
 * instead. The heart case follows the display as lives are gained and lost.
 */
#include "ui/top_bar/ui_topbar_manager.h"

#include "app/map/topbar_map.h"
#include "data/hearts/heart_controller.h"
#include "harness/game_test.h"
#include "ui/popups/popup_manager.h"

namespace {

class TopBarTest : public GameTest {
protected:
    void MakeBar() { bars->ShowTopbarMap(); }
    bool IsVisible() const { return bars->topBarMap->node().LocalScale().x != 0; }

    Ref<UITopbarManager> bars = UITopbarManager::Instance();
};

TEST_F(TopBarTest, StatesArePushedAndPoppedOnceThereIsABar) {
    bars->ShowTopBarGem();
    EXPECT_TRUE(bars->topBarStates.empty());

    MakeBar();
    bars->ShowTopBarUpgrade(false, 4, true);
    bars->ShowTopBarGem();
    bars->HideTopbarMap();
    // Hiding has pushed no state: this one pop takes off the gem set, leaves the upgrade set on
    // top and makes the bar visible again.
    bars->UpdateTopBarState();
    const TopBarState upgrade{.resId = 4, .showAddGem = true, .showGem = true, .showCoin = true};
    EXPECT_EQ(bars->topBarStates, std::vector{upgrade});
    EXPECT_TRUE(IsVisible());
    EXPECT_TRUE(Shows("txtCoin") && Shows("txtGem") && !Shows("imgHeart") && !Shows("btnSetting"));
    EXPECT_EQ(bars->topBarMap->iconCoin->sprite, Sprite::Find("common/coin4"));

    // The first pop empties the stack and the second finds nothing to take, which must still leave
    // the full default bar.
    bars->UpdateTopBarState();
    bars->UpdateTopBarState();
    EXPECT_TRUE(bars->topBarStates.empty());
    EXPECT_TRUE(IsVisible());
    EXPECT_TRUE(Shows("imgHeart") && bars->topBarMap->IsFullBar());
    EXPECT_EQ(bars->topBarMap->iconCoin->sprite, Sprite::Find("common/coin1"));
}

TEST_F(TopBarTest, ANewSceneEmptiesTheStackAndALevelHidesTheBarOnTheLastPop) {
    MakeBar();
    bars->ShowTopBarShop();
    Templates::Define("Scenes/Blank", "<Node/>");
    Scenes::Load("Blank");
    RunFrames();
    EXPECT_TRUE(bars->topBarStates.empty());

    bars->ShowTopBarGem();
    bars->UpdateTopBarState();
    EXPECT_FALSE(IsVisible());
}

// A window's own set goes over every window open at that moment, also when a pop brings it back; the default set sits
// below the windows.
TEST_F(TopBarTest, AWindowsOwnSetLandsAboveTheOpenWindowsAndTheDefaultSetBelowThem) {
    MakeBar();
    EXPECT_EQ(bars->GetTopBarOrder(), 1);
    ASSERT_TRUE(PopupManager::Open(UIConstants::UISetting));
    const int window = PopupManager::popupOrderInLayer;

    bars->ShowTopBarShop();
    EXPECT_EQ(bars->GetTopBarOrder(), window + 5);
    bars->ShowTopBarGem();
    EXPECT_EQ(bars->GetTopBarOrder(), window + 10);
    // A pop that leaves a set behind takes a fresh order too: with the window at n, the two pushes
    // gave n + 5 and n + 10, and this gives n + 15, not n + 5 again.
    bars->UpdateTopBarState();
    EXPECT_EQ(bars->GetTopBarOrder(), window + 15);
    EXPECT_EQ(PopupManager::popupOrderInLayer, window + 15);
    bars->UpdateTopBarState();
    EXPECT_EQ(bars->GetTopBarOrder(), 1);
}

}  // namespace

// Lives held above five show their number; the first loss leaves five, still full, and the next starts the countdown.
TEST_F(TopBarTest, TheHeartShowsTheLivesHeldAboveFiveAndALossFromThemStaysFull) {
    MakeBar();
    RunFrames(2);
    HeartController::AddClaimedHeart(1);
    ASSERT_EQ(HeartController::GetCurrentHeart(), 6);
    RunFor(1.5f);
    const TopbarMap& bar = *bars->topBarMap;
    EXPECT_TRUE(Shows("txtNumHeartMore"));
    EXPECT_EQ(TextOf("txtNumHeartMore"), "6");
    EXPECT_EQ(bar.imgNumHeart->sprite, bar.sprHeartMore);
    EXPECT_EQ(TextOf("txtHeart"), "Full");

    HeartController::SubHeart();
    RunFor(1.5f);
    EXPECT_FALSE(Shows("txtNumHeartMore"));
    // The sprite list is indexed by the lives held, so 5 picks the full heart and the next loss
    // picks entry 4.
    EXPECT_EQ(bar.imgNumHeart->sprite, bar.lstSprHeart[5]);
    EXPECT_EQ(TextOf("txtHeart"), "Full");

    HeartController::SubHeart();
    RunFor(1.5f);
    EXPECT_EQ(bar.imgNumHeart->sprite, bar.lstSprHeart[4]);
    EXPECT_NE(TextOf("txtHeart"), "Full") << "the countdown to the next heart";
}
