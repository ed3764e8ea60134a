#include "data/hearts/heart_controller.h"
#include "harness/map_test.h"
#include "ui/popups/popup_manager.h"

namespace {

class HeartsReturnTest : public MapTest {};

// Each heart is spent as a lost or quit level spends it; on the map, with none left, the top bar counts down to the
// next, and the wall clock brings them back one period at a time.
TEST_F(HeartsReturnTest, LostHeartsComeBackWithTheClock) {
    for (int lost = 0; lost < HeartController::MaxHeart; ++lost) HeartController::SubHeart();
    ASSERT_EQ(HeartController::GetCurrentHeart(), 0);

    EnterMap();
    RunFor(1.5f);
    EXPECT_TRUE(Shows("btnAddHeart"));
    EXPECT_TRUE(Shows("txtHeartTimerSmall"));
    // Without hearts and gems the player can still ask for more, and is shown the shop.
    Tap("btnAddHeart");
    Settle();
    EXPECT_TRUE(Shows("txtTimer"));
    Tap("btnBuy");
    Settle();
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIStore));
    Tap("UIStore/root/btnClose");
    RunFor(1);

    RunScript("clock +1200\nwait 1.5");
    EXPECT_EQ(HeartController::GetCurrentHeart(), 1);
    RunScript("clock +2500\nwait 1.5");
    EXPECT_EQ(HeartController::GetCurrentHeart(), 3);
    RunScript("clock +86400\nwait 1.5");
    EXPECT_EQ(HeartController::GetCurrentHeart(), HeartController::MaxHeart);
    EXPECT_FALSE(HeartController::CheckHasTimeHeart());
}

}  // namespace
