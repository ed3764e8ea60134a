#include "ui/top_bar/ui_topbar_manager.h"

#include "app/map/topbar_map.h"
#include "support/game_test.h"

namespace {

class TopBarTest : public GameTest {
protected:
    void MakeBar() {
        bars->ShowTopbarMap();
        // The stack's rules hold for any bar, also in a build whose map has none.
        if (!bars->topBarMap) bars->topBarMap = Node::Create("Bar", bars->uiCanvas)->AddComponent<TopbarMap>();
    }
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
    bars->UpdateTopBarState();
    const TopBarState upgrade{.resId = 4, .showAddGem = true, .showGem = true, .showCoin = true};
    EXPECT_EQ(bars->topBarStates, std::vector{upgrade});
    EXPECT_TRUE(IsVisible());

    bars->UpdateTopBarState();
    bars->UpdateTopBarState();
    EXPECT_TRUE(bars->topBarStates.empty());
    EXPECT_TRUE(IsVisible());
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

}  // namespace
