#include "app/map_widgets/btn_activity_controller.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "shop/store/store_manager.h"
#include "support/map_test.h"

namespace {

class MapHudTest : public MapTest {
protected:
    MapHudTest() { EnterMap(); }
};

TEST_F(MapHudTest, ShowCanvasReportsOnceWhetherOrNotThePanelsWereOut) {
    int reports = 0;
    Hud()->ShowCanvas([&] { ++reports; });
    EXPECT_EQ(reports, 1);
    Hud()->HideCanvas();
    RunFor(1);
    EXPECT_FALSE(Shows("btnNextLevel"));
    Hud()->ShowCanvas([&] { ++reports; });
    EXPECT_EQ(reports, 1);
    RunFor(1);
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(Shows("btnNextLevel"));
}

TEST_F(MapHudTest, AFullColumnScrollsByItsArrowsAndToAButton) {
    const Ref<Node> column = Hud()->scrollGroupBtnLeft->content;
    Hud()->SetViewBtnInGridByString("btnRate");
    EXPECT_EQ(column->AnchoredPosition().y, 0);

    for (const Ref<Node>& button : column->Children()) button->SetActive(true);
    RunFor(1.5f);
    const auto arrows = [] { return std::pair(Shows("btnUpButtonLeft"), Shows("btnDownButtonLeft")); };
    EXPECT_EQ(arrows(), std::pair(false, true));
    for (const bool moreBelow : {true, false}) {
        Tap("btnDownButtonLeft");
        RunFor(0.5f);
        EXPECT_EQ(arrows(), std::pair(true, moreBelow));
    }
    Hud()->SetViewBtnInGrid(*column->Child(4));
    EXPECT_EQ(column->AnchoredPosition().y, 555);
}

TEST_F(MapHudTest, TheMenuFoldsOutAndAQuickSecondTapLeavesNoEntryBehind) {
    const Ref<Button> settings = Hud()->menuMap->btnSetting;
    Tap("btnMenu");
    RunFor(0.4f);
    EXPECT_TRUE(drive::TapPoint(settings->node()));
    Tap("btnMenu");
    RunFor(0.4f);
    Hud()->menuMap->OnClickButtonMenu();
    Hud()->menuMap->OnClickButtonMenu();
    RunFor(0.4f);
    EXPECT_FALSE(settings->IsActiveSelf() || Shows("imgBgMenu"));
}

TEST_F(MapHudTest, TheSaleButtonFollowsTheShopsCountdown) {
    GameConfigManager::Instance()->tableGlobal->enable_new_reward_logic = 1;
    StoreManager::timeCountDownString = "2d 3h";
    for (const bool running : {true, false}) {
        StoreManager::canShowCountDown = running;
        StoreManager::onNewRewardEvent.Raise();
        RunFrames();
        EXPECT_EQ(Shows("btnIapSale"), running);
        EXPECT_EQ(Shows("txtTimerNew"), running);
    }
    EXPECT_EQ(Hud()->btnIapSale->txtTimer->GetText(), "2d 3h");
}

}  // namespace
