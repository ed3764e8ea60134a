/*
 * Lays out small trees of nodes and asks which graphics a tap at a given point reaches. The nodes'
 * names are single letters, so the joined names of the hits spell the order from the topmost down,
 * and an x in the answer is a graphic that should have been passed over. Together the tests cover
 * the root canvas's scale, sorting, switches, masks, the query for many points at once, and covers
 * with holes.
 */
#include "engine/render/draw_order.h"

#include "engine/render/cover.h"
#include "harness/engine_test.h"

namespace {

using DrawOrderTest = EngineTest;

/// The names of what a tap this far from the screen's centre lands on, topmost first.
std::string HitsAt(float x, float y) {
    std::string names;
    for (const Graphic* graphic : DrawOrder::HitTest(Screen::Size() / 2 + Vec2{x, y})) names += graphic->Name();
    return names;
}

// The layout is at least 1920 by 1080 and grows along one side to match the screen's shape. The
// scale is the larger of 1920/width and 1080/height: 1024 by 768 gives 1.875 and so 1920 by 1440,
// while 2400 by 1080 gives 1 and stays as it is.
TEST_F(DrawOrderTest, RootCanvasFitsTheWholeLayoutOnAnyShape) {
    const std::pair<Vec2, Vec2> cases[] = {
        {{1280, 720}, {1920, 1080}}, {{1024, 768}, {1920, 1440}}, {{2400, 1080}, {2400, 1080}}};
    for (const auto& [screen, layout] : cases) {
        Screen::SetSize(int(screen.x), int(screen.y));
        Node& stage = Stage();
        RunFrames(1);
        EXPECT_EQ(stage.Size(), layout);
        // In world units the stage is 10 high whatever the screen's shape.
        EXPECT_NEAR(stage.WorldRect().Height(), 10, 1e-4);
        EXPECT_LT(Distance(Camera::ScreenRect(stage).max, screen), 0.01f);
        EXPECT_LT(Distance(Camera::ScreenToLocal(stage, {0, 0}), -layout / 2), 0.01f);
    }
}

TEST_F(DrawOrderTest, SortsByLayerThenOrderThenTree) {
    Show(R"(<Node>
        <Canvas overrideSorting="true" sortingLayer="UITop" sortingOrder="-5"><Image name="a"/></Canvas>
        <Image name="b" sortingLayer="UIManager" sortingOrder="3"/>
        <Canvas overrideSorting="true" sortingLayer="UIManager" sortingOrder="2"><Image name="c"/></Canvas>
        <Canvas sortingLayer="UITop"><Image name="f"><Image name="e"/></Image></Canvas>
        <Image name="d"/>
        <Canvas overrideSorting="true" sortingOrder="-1"><Image name="g"/></Canvas>
    </Node>)");
    // The layer outweighs the order, so a is on top even at -5. The canvas around f does not
    // override sorting, so its layer counts for nothing: d, e and f share the default layer, where
    // later nodes and children lie above, and g sits below them at -1.
    EXPECT_EQ(HitsAt(0, 0), "abcdefg");
}

TEST_F(DrawOrderTest, OnlySwitchesStopTapsNotTransparency) {
    Show(R"(<Node>
        <Image name="a" color="clear"/>
        <CanvasGroup alpha="0"><Image name="b" scale="-1 1"/></CanvasGroup>
        <CanvasGroup takesTaps="false"><Image name="x"/>
            <CanvasGroup ignoreParentGroups="true"><Image name="c"/></CanvasGroup>
        </CanvasGroup>
        <Canvas takesTaps="false"><Image name="x"/><Canvas overrideSorting="true"><Image name="d"/></Canvas></Canvas>
        <Canvas Canvas.enabled="false"><Image name="x"/></Canvas>
        <Image name="x" takesTaps="false"/>
        <Image name="x" active="false"/>
        <Image name="x" Image.enabled="false"/>
        <Image name="x" scale="0"/>
        <Text name="x" text="label"/>
    </Node>)");
    // Later nodes come first. Clear colour, zero alpha and a mirrored scale still take taps; c and
    // d escape the switched-off parents around them by ignoring parent groups and by sorting on
    // their own.
    EXPECT_EQ(HitsAt(0, 0), "dcba");
}

TEST_F(DrawOrderTest, MasksClipTapsUnlessACanvasSortsItselfOut) {
    Show(R"(<Mask size="200 200"><Mask size="200 200" at="100 0">
        <Image name="a" size="900 900"/>
        <Canvas overrideSorting="true"><Image name="b" size="900 900"/></Canvas>
    </Mask></Mask>)");
    // The outer mask spans -100 to 100 across and the inner one 0 to 200, so a is reachable only
    // from 0 to 100, where they overlap. At -50 and at 150 one of the masks cuts it off, while b
    // is hit at all three points.
    EXPECT_EQ(HitsAt(50, 0), "ba");
    EXPECT_EQ(HitsAt(-50, 0), "b");
    EXPECT_EQ(HitsAt(150, 0), "b");
}

// Each point's answer from the one walk is the topmost of its own hit test, none where nothing takes the tap.
TEST_F(DrawOrderTest, TopmostAtAnswersEachPointAsItsOwnHitTest) {
    Show(R"(<Node>
        <Mask size="200 200"><Image name="a" size="900 900"/></Mask>
        <Image name="b" size="100 100" at="300 0"/>
        <Image name="c" size="100 100" at="-300 0"/>
        <Image name="d" size="100 100" at="-300 0" takesTaps="false"/>
    </Node>)");
    // The mask ends at 100, so 150 finds nothing. At -300 d lies over c but takes no taps, and 90
    // up is beyond c's half height of 50.
    const std::vector<std::pair<Vec2, const char*>> cases = {
        {{0, 0}, "a"}, {{150, 0}, ""}, {{300, 0}, "b"}, {{-300, 0}, "c"}, {{-300, 90}, ""}};
    std::vector<Vec2> points;
    for (const auto& [at, name] : cases) points.push_back(Screen::Size() / 2 + at);
    const std::vector<Graphic*> topmost = DrawOrder::TopmostAt(points);
    ASSERT_EQ(topmost.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(topmost[i] ? topmost[i]->Name() : "", cases[i].second) << i;
        EXPECT_EQ(HitsAt(cases[i].first.x, cases[i].first.y).substr(0, 1), cases[i].second) << i;
    }
}

TEST_F(DrawOrderTest, TapsPassThroughTheHolesOfACover) {
    Cover& cover = *Show(R"(<Cover name="c" stretch="all"/>)").GetComponent<Cover>();
    // The second pair holds half sizes. The point 85 across and 40 up from the centre is outside
    // the ellipse, as 0.85² + 0.8² is about 1.36, yet inside the rectangle of the same size.
    cover.circles[1] = {{300, 0}, {100, 50}};
    cover.rects[2] = {{-300, 0}, {100, 50}};
    EXPECT_EQ(HitsAt(390, 0), "");
    EXPECT_EQ(HitsAt(385, 40), "c");
    EXPECT_EQ(HitsAt(-385, 40), "");
    EXPECT_EQ(HitsAt(0, 0), "c");
    cover.CloseHoles();
    EXPECT_EQ(HitsAt(300, 0), "c");
}

}  // namespace
