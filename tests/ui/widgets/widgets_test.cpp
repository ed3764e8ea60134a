/*
 * Builds small pieces of interface from markup, taps them or calls their components, lets game
 * time run and looks at what the screen shows. Most waits are chosen to fall just before or after
 * a moment at which a widget changes, so the durations belong to the checks. Nodes are found by
 * the names given in the markup, which also links a script to its parts.
 */
#include "harness/game_test.h"
#include "ui/audio/audio_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/tips/description_icon.h"
#include "ui/tips/msg_indicator_controller.h"
#include "ui/tips/tip_text.h"
#include "ui/widgets/bottom_ui.h"
#include "ui/widgets/canvas_utils.h"
#include "ui/widgets/ui_coundown_time.h"
#include "ui/widgets/ui_helper.h"
#include "ui/widgets/ui_progress_bar.h"

namespace {

using WidgetsTest = GameTest;

TEST_F(WidgetsTest, ATipReplacesTheOneBeforeItAndGoesAfterItsDrift) {
    Node& button = Show("<Button/>");
    int ended = 0;
    for (const char* text : {"one", "two"}) {
        TipText::Create(button, TipDirection::Up, text,
                        {.onEnd = [&] { ++ended; }, .destroyOtherBeforeCreateNew = true});
    }
    // The tip has nearly finished its rise of 40 here; 0.2 seconds later, at 1.15, it must be
    // gone.
    RunFor(0.95f);
    EXPECT_EQ(TextOf("UITips"), "two");
    EXPECT_NEAR(Find("txtMsg").AnchoredPosition().y, 40, 1);
    RunFor(0.2f);
    // Two tips were made with this callback, yet it has run once in all.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Shows("UITips"));
}

TEST_F(WidgetsTest, ADescriptionIconReusesItsBubble) {
    Node& icon = Show(R"(<Image name="icon" sprite="kit/info" script="DescriptionIcon" content="title_no_ads"/>)");
    for (int taps = 0; taps < 2; ++taps) {
        Tap(icon);
        EXPECT_EQ(TextOf("txtMsg"), "No Videos");
        // Long enough for the bubble to hide by itself, so the second tap has to show it again.
        RunFor(1.6f);
        EXPECT_FALSE(Shows("txtMsg"));
    }
    // A bubble made anew for the second tap would leave two children.
    EXPECT_EQ(icon.ChildCount(), 1);
}

TEST_F(WidgetsTest, DescriptionIconsOfOneGroupShowOneBubbleAtATime) {
    std::vector<Ref<MsgIndicatorController>> bubbles;
    // The hook is static and hands out a local list by reference, so it is cleared at the end: a
    // later call would otherwise reach a list that no longer exists.
    DescriptionIcon::bubbleGroup = [&bubbles] { return &bubbles; };
    Show(R"(<Row><Image name="a" sprite="kit/info" script="DescriptionIcon" content="title_no_ads"/>
                 <Image name="b" sprite="kit/info" script="DescriptionIcon" content="title_no_ads"/></Row>)");
    Tap("a");
    Tap("b");
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_FALSE(bubbles[0]->IsActiveSelf());
    EXPECT_TRUE(bubbles[1]->IsActiveSelf());
    Tap("a");
    EXPECT_EQ(bubbles.size(), 2u);  // Each icon keeps its own bubble.
    EXPECT_TRUE(bubbles[0]->IsActiveSelf());
    EXPECT_FALSE(bubbles[1]->IsActiveSelf());
    DescriptionIcon::bubbleGroup = nullptr;
}

TEST_F(WidgetsTest, AFoldedMenuShowsItsRedDotsOnTheArrow) {
    const Ref<BottomUI> menu = Show(R"(
        <Row script="BottomUI" lstAllButton="a b c" lstButton="b c" lstObjNote="dot">
          <IconButton name="a"/> <IconButton name="b"/> <IconButton name="c"><RedDot name="dot"/></IconButton>
          <IconButton name="btnArrow" image="iconBtnArrow"><RedDot name="noteBtnArrow"/></IconButton>
        </Row>)")
                                   .GetComponent<BottomUI>();
    menu->CheckShowAll();
    // The first tap folds the menu, the second unfolds it. Button a is missing from lstButton and
    // stays in view both times; c takes its dot out of sight when folded, so the arrow shows one
    // in its place.
    for (bool folded : {true, false}) {
        Tap("btnArrow");
        EXPECT_TRUE(Shows("a"));
        EXPECT_EQ(Shows("c"), !folded);
        EXPECT_EQ(Shows("noteBtnArrow"), folded);
    }
    // With c switched off, b is the one button left to fold, and after the recount the arrow is
    // gone.
    Find("c").SetActive(false);
    menu->CheckShowAll();
    EXPECT_FALSE(Shows("btnArrow"));
}

TEST_F(WidgetsTest, TheMarkerRidesOnTheEndOfTheFill) {
    const Ref<UIProgressBar> bar = Show(R"(
        <Node script="UIProgressBar"><Image name="imgProcess" size="200 20"/><Image name="imgProcessCircle"/></Node>)")
                                       .GetComponent<UIProgressBar>();
    bar->SetFillAmount(1.3f);
    // An amount above 1 counts as full: half of the width of 200 is 100, and the marker stops one
    // unit short of it.
    EXPECT_EQ(bar->imgProcessCircle->node().LocalPosition().x, 99);
    bar->SetFillAmount(0.03f);
    // A fill of 0.03 is 6 units long, too short to carry the marker.
    EXPECT_FALSE(Shows("imgProcessCircle"));
}

TEST_F(WidgetsTest, AHelpPageRevealsItsItemsInTurnAndClosesOnlyAfterTheLast) {
    const Ref<UIHelper> page = Show(R"(
        <Panel script="UIHelper" listObjShow="one two three">
          <Node name="one" script="ItemScaleSimple"/> <Node name="two" script="ItemScaleSimple"/>
          <Node name="three" script="ItemScaleSimple"/> <Button name="btnClose" size="80 80"/>
        </Panel>)")
                                   .GetComponent<UIHelper>();
    page->Show();
    EXPECT_TRUE(Plays("Sound_Click_Button"));
    RunFor(0.6f);
    EXPECT_TRUE(Shows("two"));
    EXPECT_FALSE(Shows("three"));
    // The third item is still to come, so this tap must leave the page open.
    Tap("btnClose");
    EXPECT_TRUE(page->IsActiveSelf());
    RunFor(0.5f);
    // Silences what was played so far, so that the click found below belongs to the closing tap.
    AudioManager::Instance()->StopAllMusic();
    Tap("btnClose");
    EXPECT_FALSE(page->IsActiveSelf());
    EXPECT_TRUE(Plays("Sound_Click_Button"));
}

TEST_F(WidgetsTest, ACanvasThatFitsItselfCoversTheScreenByTheLayoutsHeightOrWidth) {
    struct Case {
        Vec2 screen, fitted, plain;
    };
    // The expected sizes follow from a layout of 1920 by 1080. At 1024x768 the fitted canvas keeps
    // 1080 and gets 1080 * 1024 / 768 = 1440 across, while the plain one keeps 1920 and gets 1440
    // in height. At 2100x900 the fitted height is 1920 * 900 / 2100 = 822.857.
    const Case cases[] = {
        // Narrower than the layout: its height holds and its sides overflow, where a plain canvas grows taller.
        {{1024, 768}, {1440, 1080}, {1920, 1440}},
        // Wider: its width holds.
        {{2100, 900}, {1920, 822.857f}, {2520, 1080}},
    };
    for (const Case& shape : cases) {
        Screen::SetSize(shape.screen.x, shape.screen.y);
        const Ref<Node> fitted = Node::Create("fitted");
        fitted->AddComponent<Canvas>();
        fitted->AddComponent<CanvasUtils>();
        const Ref<Node> plain = Node::Create("plain");
        plain->AddComponent<Canvas>();
        RunFor(0.1f);
        EXPECT_NEAR(fitted->Size().x, shape.fitted.x, 0.01f) << shape.screen.x;
        EXPECT_NEAR(fitted->Size().y, shape.fitted.y, 0.01f) << shape.screen.x;
        EXPECT_NEAR(plain->Size().x, shape.plain.x, 0.01f) << shape.screen.x;
        EXPECT_NEAR(plain->Size().y, shape.plain.y, 0.01f) << shape.screen.x;
        Destroy(fitted);
        Destroy(plain);
    }
}

TEST_F(WidgetsTest, TheCountdownWindowClosesAndFinishesOnce) {
    int finished = 0;
    PopupManager::Open<UICoundownTime>(UIConstants::UICountdownTime)
        ->Init("Wait", "Soon", DateTime::Now().AddSeconds(3), [&] { ++finished; });
    RunFor(0.5f);
    // About 2.5 seconds are left, and the text drops the fraction.
    EXPECT_EQ(TextOf("timeText"), "00:00:02");
    RunFor(3);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(PopupManager::Instance()->IsNoActivePopup());
}

}  // namespace
