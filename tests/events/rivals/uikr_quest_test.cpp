#include "events/rivals/uikr_quest.h"
#include "harness/game_test.h"
#include "ui/popups/popup_manager.h"

// The race intro's Start only checks the connection: offline it says so, and it opens nothing else.
TEST_F(GameTest, TheRaceIntrosStartSaysWhenThereIsNoConnection) {
    const auto window = PopupManager::Open("Prefabs/UI/KitchenRival/UIKRIntro");
    ASSERT_TRUE(window && window->GetComponent<UIKRIntro>());
    RunFor(0.6f);
    Tap("btnStart");
    RunFor(0.6f);
    EXPECT_TRUE(Shows("UIMsgBox"));
    EXPECT_TRUE(Shows("UIKRIntro"));
    EXPECT_FALSE(Shows("UIKRQuest"));
}
