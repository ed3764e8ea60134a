/*
 * Runs three map widgets on small markup trees for set times and checks where their nodes stand.
 * Tags pick which elements slide, a path decoration alternates rest and motion, and a row of items
 * pops into view.
 */
#include "app/map_widgets/go_hide.h"
#include "app/map_widgets/navigation_effector.h"
#include "harness/engine_test.h"

namespace {

using MapSupporter::GoHide;
using MapWidgetsTest = EngineTest;

TEST_F(MapWidgetsTest, TaggedElementsSlideAwayAndComeBackFromHalfway) {
    Show(R"(<Node><GoHide name="a" theTags="top side" defaultNavigation="Left"/>
                  <GoHide name="b" theTags="top" defaultNavigation="Up"/></Node>)");
    GoHide::GoAll("side", true);
    RunFor(0.5f);
    // Only "a" carries the tag "side", so it slides to -2 while "b" keeps its place.
    EXPECT_NEAR(Find("a").Position().x, -2, 0.001f);
    EXPECT_NEAR(Find("b").Position().y, 0, 0.001f);

    GoHide::GoAll("top", true);
    RunFor(0.1f);
    // The return starts 0.1 s into the slide of "b", so it must also work from a partly hidden
    // position.
    GoHide::GoAll("top", false);
    RunFor(0.5f);
    EXPECT_NEAR(Find("a").Position().x, 0, 0.001f);
    EXPECT_NEAR(Find("b").Position().y, 0, 0.001f);
}

TEST_F(MapWidgetsTest, ADecorationRunsItsPathAndRestsBetweenRuns) {
    Show(R"(<MoveMorePoin ListPoint='[{"x":0,"y":0}, {"x":100,"y":0}]' ListTimeRun="1" _timeDelayStart="1"
                          _timeDelayCall="1"><Node name="objMove"/></MoveMorePoin>)");
    RunFor(0.5f);
    // Samples fall at 0.5, 1.5, 2.5 and 3.5 s: delay, mid-run, pause, mid-run. Halfway along 0 to
    // 100 is about 50.
    for (const bool running : {false, true, false, true}) {
        EXPECT_EQ(Find("objMove").IsActiveSelf(), running);
        if (running) EXPECT_NEAR(Find("objMove").LocalPosition().x, 50, 10);
        RunFor(1);
    }
}

TEST_F(MapWidgetsTest, NavigationItemsPopInOnceFromTheLast) {
    Node& row = Show(R"(<NavigationEffector itemSample="item"><Node name="background"/>
                          <CanvasGroup name="item" alpha="0"/><CanvasGroup name="CommingSoon" alpha="0"/>
                        </NavigationEffector>)");
    const auto effector = row.GetComponent<MapSupporter::NavigationEffector>();
    effector->RunShowItemsEffect();
    RunFor(0.2f);
    // The last item starts first, so it is ahead in scale.
    EXPECT_LT(Find("item").LocalScale().x, Find("CommingSoon").LocalScale().x);
    RunFor(0.5f);
    effector->RunShowItemsEffect();
    // A repeated effect would have shrunk the item again at once.
    EXPECT_EQ(Find("item").LocalScale().x, 1);
}

}  // namespace
