#include "ui/top_bar/ui_topbar_manager.h"

#include "app/map/topbar_map.h"
#include "support/game_test.h"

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
    bars->UpdateTopBarState();
    const TopBarState upgrade{.resId = 4, .showAddGem = true, .showGem = true, .showCoin = true};
    EXPECT_EQ(bars->topBarStates, std::vector{upgrade});
    EXPECT_TRUE(IsVisible());
    EXPECT_TRUE(Shows("txtCoin") && Shows("txtGem") && !Shows("imgHeart") && !Shows("btnSetting"));
    EXPECT_EQ(bars->topBarMap->iconCoin->sprite, Sprite::Find("common/coin4"));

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

}  // namespace
