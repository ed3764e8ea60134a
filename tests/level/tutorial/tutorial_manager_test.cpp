/*
 * Runs the level tutorials from their triggers to their end, and checks the chef's bubble and the
 * focus ring that go with them. Some tests replace the first level's tutorial with steps of their
 * own and fire the triggers by hand; others enter real levels and wait for the lesson to come up.
 * TutorialManager is static, so its current step, bubble and finished marks carry over from call
 * to call, and the order of calls inside a test matters. Bubbles called for directly, without a
 * level, need LoadBundle first.
 */
#include "level/tutorial/tutorial_manager.h"

#include "drive/level_step.h"
#include "harness/data_files.h"
#include "harness/game_test.h"
#include "kitchen/item/hierachy_item.h"
#include "kitchen/item/hierachy_item_part.h"
#include "kitchen/restaurant/restaurant_controller.h"
#include "level/customers/customers_manager.h"
#include "level/customers/order_food_panel.h"
#include "level/gateway/gameplay_api_manager.h"
#include "level/hud/ui_manager.h"
#include "level/hud/ui_menu_params.h"
#include "level/play/gameplay_manager.h"
#include "ui/guide/ui_focus_helper.h"

namespace {

using namespace Gameplay;

class LevelTutorialTest : public GameTest {
protected:
    // Takes the steps as JSON objects and wraps them as the tutorial of level 1, stage 1. The file
    // is replaced before the level is entered, since entering is what reads it. Doubled braces in
    // the text are plain braces to Format; the single pair takes the steps.
    static void PlayFirstLevelWith(std::string_view steps) {
        ReplaceDataFile("Restaurant_1/Tutorials.json",
                        Format(R"({{"steps": [{{"level": 1, "stage": 1, "steps": [{}]}}]}})", steps));
        drive::EnterLevel(1, 1, 1);
    }

    static bool IsDone(TutorialEvent trigger) { return APIManager::Instance()->IsFinishedTutorial_Core(trigger); }
};

TEST_F(LevelTutorialTest, AStepWaitsForItsOwnBubbleDishAndTap) {
    PlayFirstLevelWith(R"(
        {"trigger": "FoodBubbleShowed", "foodBubbleShowCount": 2, "foodNotBurnt": true},
        {"trigger": "OnAfterServe", "onAfterServeName": "Juice"},
        {"trigger": "OnClickAnywhere"},
        {"trigger": "OnClickFocus", "finishTutorial": true})");

    // The index counts from 0, so index 0 is the first bubble and index 1 is the second one that
    // the step asks for. FoodNotBurnt belongs to that step and tells from outside whether it is
    // running.
    TutorialManager::OnShowedFoodBubble({}, 0);
    EXPECT_FALSE(TutorialManager::FoodNotBurnt);
    TutorialManager::OnShowedFoodBubble({}, 1);
    // Another dish must not move the tutorial on; the flag stays up until Juice is served and the
    // next step takes over.
    TutorialManager::OnAfterServe("Croissant");
    EXPECT_TRUE(TutorialManager::FoodNotBurnt);
    TutorialManager::OnAfterServe("Juice");
    EXPECT_FALSE(TutorialManager::FoodNotBurnt);

    // A click on the focus also satisfies the step that waits for a click anywhere. The second
    // click then reaches the last step, whose finishTutorial ends the tutorial.
    TutorialManager::OnClickFocus();
    EXPECT_TRUE(TutorialManager::HasTutorial());
    TutorialManager::OnClickFocus();
    EXPECT_FALSE(TutorialManager::HasTutorial());
    EXPECT_TRUE(IsDone(TutorialEvent::None));
}

TEST_F(LevelTutorialTest, AStepWaitingForTheMenuToCloseComesOnceNoKeyIsHeld) {
    PlayFirstLevelWith(R"({"trigger": "CloseMenu", "foodNotBurnt": true})");
    Input::FeedKeyDown(Key::Shift);
    // Adding this component stands for the menu closing. The step is not lost while Shift is held:
    // it starts within two frames of the key going up.
    Node::Create("MenuEmpty", Stage())->AddComponent<UIMenuParams>();
    RunFrames(2);
    EXPECT_FALSE(TutorialManager::FoodNotBurnt);
    Input::FeedKeyUp(Key::Shift);
    RunFrames(2);
    EXPECT_TRUE(TutorialManager::FoodNotBurnt);
}

TEST_F(LevelTutorialTest, TheGoalsLessonsRingItsIconNotTheCounterBesideIt) {
    // Before the first guest orders, which starts the level's own first lesson.
    drive::EnterLevel(1, 1, 1);
    for (const char* bubble : {"coins", "dishes", "likes", "guests", "customers"}) {
        SCOPED_TRACE(bubble);
        TutorialManager::ShowBubbleID(bubble, {});
        RunFrames(2);
        const Vec2 ring = ScreenCenter(Find("focusCircle1"));
        // The ring's centre has to lie within 4 units of the icon, and the counter's centre
        // outside the ring's radius, which is half its width. The first alone would still pass if
        // the ring were large enough to take in both.
        EXPECT_LT(Distance(ring, ScreenCenter(Find("processBarIcon"))), 4.f);
        EXPECT_GT(Distance(ring, ScreenCenter(Find("groupCus"))), Find("focusCircle1").Size().x / 2);
    }
}

TEST_F(LevelTutorialTest, TheChefAndHerBubbleKeepOffTheHoleTheyPointAtAtEveryScreenShape) {
    TutorialManager::LoadBundle();
    struct Spot {
        Vec2 hole;  // In the world.
        Vec2 size;
    };
    // The middle of the screen, a low button as on a continuation's window, and a corner button of the map.
    const Spot spots[] = {{{0, 0}, {1.1f, 0.5f}}, {{0.2f, -2.9f}, {1.2f, 0.45f}}, {{-7.2f, -4.1f}, {0.5f, 0.5f}}};
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}}) {
        Screen::SetSize(width, height);
        for (const Spot& spot : spots) {
            SCOPED_TRACE(Format("{}x{} at {} {}", width, height, spot.hole.x, spot.hole.y));
            // Narrow screens show less of the world, so the corner hole is moved in to keep it
            // visible. In a world 13 wide, for example, -7.2 becomes -6.5 + 0.5 = -6, and the
            // hole's left side at -6.25 is still on the screen.
            const Vec2 hole = {std::max(spot.hole.x, -Camera::WorldSize().x / 2 + spot.size.x), spot.hole.y};
            UIFocusHelper::Instance()->SetFocusOne(
                {.type = UIFocusType::Rect1, .center = hole, .size = spot.size, .isShowImage = true});
            // Asked to stand right on the hole, as a table's place may put it at some screen shape.
            TutorialManager::ShowBubble({.content = "Tutorial/burnt", .showOkBtn = true, .localPosition = {}});
            Settle();
            const Rect ring = Find("focusRect1").WorldRect();
            // The camera looks at the origin, so the visible world runs from -half to +half on
            // both axes.
            const Vec2 half = Camera::WorldSize() / 2;
            for (const char* part : {"Background", "mcGo", "btnOke"}) {
                const Rect drawn = Find(part).WorldRect();
                EXPECT_TRUE(drawn.Intersection(ring).IsEmpty()) << part;
                EXPECT_TRUE(drawn.min.x >= -half.x && drawn.max.x <= half.x && drawn.min.y >= -half.y &&
                            drawn.max.y <= half.y)
                    << part;
            }
            // The bubble and the ring are cleared before the next spot, because a new speech waits
            // while an old one is still hiding.
            TutorialManager::Hide();
            UIFocusHelper::Instance()->HideForcus();
            RunFrames();
        }
    }
}

TEST_F(LevelTutorialTest, AMissingBubbleIsNamed) {
    PlayFirstLevelWith(R"({"trigger": "CloseMenu", "showBubbleID": "ghost"})");
    // The step is started by its trigger, and the missing id surfaces there as an error that names
    // it.
    EXPECT_TRUE(Strings::Contains(ErrorOf(TutorialManager::OnCloseMenu), "Not found bubble id: ghost"));
}

TEST_F(LevelTutorialTest, AnUnfinishedEventTutorialDoesNotSpoilTheNextLevel) {
    drive::EnterLevel(1, 1, 1);
    ASSERT_TRUE(TutorialManager::OnComboUnlocked());

    // Setting up a level drops the event tutorial that was left open, and the level's own first
    // step, which waits for a food bubble, takes its place.
    TutorialManager::OnSetupLevel();
    ASSERT_TRUE(TutorialManager::HasTutorial());
    EXPECT_EQ(TutorialManager::Current()->trigger, TutorialEvent::FoodBubbleShowed);

    // The dropped tutorial was not marked as finished, so the same event may start it again. After
    // the OK tap it is marked, and the event starts nothing more.
    ASSERT_TRUE(TutorialManager::OnComboUnlocked());
    Settle();
    Tap("btnOke");
    EXPECT_TRUE(IsDone(TutorialEvent::ComboUnlocked));
    EXPECT_FALSE(TutorialManager::OnComboUnlocked());
}

TEST_F(LevelTutorialTest, ARunBegunInEndlessModeHoldsEventTutorialsBackUntilACloudSync) {
    GameplayManager::IsEndless = true;
    // The mode is read at this moment: entering an ordinary level later does not lift the hold,
    // and only OnInit(true) does.
    TutorialManager::OnInit(false);
    EXPECT_FALSE(TutorialManager::OnComboUnlocked());

    drive::EnterLevel(1, 10, 1);
    EXPECT_FALSE(TutorialManager::OnComboUnlocked());
    // A tutorial held back is not marked as finished, so it can still come later.
    EXPECT_FALSE(IsDone(TutorialEvent::ComboUnlocked));

    TutorialManager::OnInit(true);
    EXPECT_TRUE(TutorialManager::OnComboUnlocked());
}

TEST_F(LevelTutorialTest, TheJuiceLessonComesWithAGuestWhoWantsJuiceAndAFullGlassToServe) {
    drive::EnterLevel(1, 2, 1);
    ASSERT_TRUE(RunUntil(TutorialManager::IsBubbleActive, 30));
    EXPECT_EQ(TextOf("content"), "The juice machine refills by itself. Tap a full glass to serve it.");
    const auto bubbles = CustomersManager::Instance()->CurrentActiveBubbles();
    ASSERT_EQ(Count(bubbles), 1);
    // The whole list is compared, so the guest may want juice and nothing else; the cup must
    // already be full when the text says to tap it.
    EXPECT_EQ(bubbles[0]->GetOrderMiss(), std::vector<std::string>{"Juice"});
    EXPECT_EQ(RestaurantController::Instance()->GetHierachyItem("Cup").GetPart(0)->AnimationName(), "full");
}

TEST_F(LevelTutorialTest, TheFirstLessonHoldsOneCustomersPatience) {
    drive::EnterLevel(1, 1, 1);
    ASSERT_TRUE(RunUntil(TutorialManager::IsBubbleActive));
    RunFor(20);
    const auto bubbles = CustomersManager::Instance()->CurrentActiveBubbles();
    ASSERT_EQ(Count(bubbles), 1);
    // After 20 seconds of waiting the bar is still nearly full, and no second guest has come to
    // order meanwhile.
    EXPECT_GT(bubbles[0]->BarFillAmount(), 0.95f);
}

TEST_F(LevelTutorialTest, TheGroceriesLessonServesItsGuestAndLetsTheLevelGoOn) {
    drive::EnterLevel(1, 19, 1);
    ASSERT_TRUE(RunUntil(TutorialManager::IsBubbleActive));
    UIManager::Instance()->OnBoostButtonPressed_Lollipop(true, true);
    // The boost is followed by the focus click that the lesson waits for; without both the guest
    // would not be served and the tutorial would stay open.
    TutorialManager::OnClickFocus();

    ASSERT_TRUE(RunUntil([] { return !TutorialManager::HasTutorial(); }));
    EXPECT_EQ(GameplayManager::ServedCusNumber, 1);
    // More than one order at once shows that guests arrive again after the lesson.
    EXPECT_TRUE(RunUntil([] { return Count(CustomersManager::Instance()->CurrentActiveBubbles()) > 1; }));
}

TEST_F(LevelTutorialTest, ASecondSpeechWaitsForTheFirstToHideAndInputComesBack) {
    TutorialManager::LoadBundle();
    TutorialManager::ShowBubble({.content = "Tutorial/burnt"});
    Settle();
    const std::string first = TextOf("content");

    int taps = 0;
    TutorialManager::ShowBubble({.content = "Tutorial/combo",
                                 .showTapToContinue = true,
                                 .onTapBubbleCallback = [&] { ++taps; },
                                 .showMCOnRightSide = true});
    // The second speech is held until the first has hidden. In between the old words stay and
    // input is off, so a tap cannot land on either.
    EXPECT_EQ(TextOf("content"), first);
    EXPECT_FALSE(Input::Enabled());
    Settle();
    EXPECT_NE(TextOf("content"), first);
    // With the chef on the right, the mark for going on is the right-hand one, and its left twin
    // stays hidden.
    EXPECT_TRUE(Shows("nextRightGo") && !Shows("nextGo"));
    Tap("Tutorial Bubble");
    EXPECT_EQ(taps, 1);

    TutorialManager::Hide({}, true);
    // A second Hide comes while the first is under way, and a new speech follows at once. Input
    // must still be on at the end, so overlapping hides may not leave it switched off.
    TutorialManager::Hide();
    TutorialManager::ShowBubble({.content = "Tutorial/burnt"});
    Settle();
    EXPECT_TRUE(TutorialManager::IsBubbleActive() && Input::Enabled());
}

}  // namespace
