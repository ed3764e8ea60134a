#include "kitchen/kitchen_test.h"
#include "level/gateway/gameplay_api_manager.h"

namespace {

using namespace Gameplay;

class LeaveTest : public KitchenTest {};

// The burnt-food lesson covers the level until the burnt dish gets the double tap that its hand shows: back and
// single taps do not pass it.
TEST_F(LeaveTest, DoesTheDoubleTapThatALessonsHandShows) {
    Enter();
    Touch("Dough");
    const HierachyItem& doughnut = Item("Doughnut");
    ASSERT_TRUE(RunUntil([] { return Shows("doubleClickRoot"); }, doughnut.cookingTime + doughnut.cookedTime + 2));
    Tap("focusCircle1");
    RunFor(1);
    ASSERT_TRUE(Shows("doubleClickRoot")) << "a single tap passed the lesson";

    RunScript("leave");
    EXPECT_TRUE(APIManager::Instance()->IsFinishedTutorial(TutorialEvent::BurntFood));
    EXPECT_EQ(States("Doughnut"), "- - - -");
    EXPECT_EQ(GameplayManager::TrashedCount, 1);
    EXPECT_FALSE(Shows("focusCircle1"));
}

}  // namespace
