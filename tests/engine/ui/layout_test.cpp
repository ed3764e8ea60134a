/*
 * Lays out small scenes whose positions can be worked out by hand and compares them with what
 * rows, columns, grids and fitters produce. Local positions are measured from the parent's centre,
 * with y pointing up. Changes made after Show take effect at Layout::Rebuild or in the next frame.
 */
#include "harness/engine_test.h"
#include "harness/layout_check.h"

namespace {

using LayoutTest = EngineTest;

Vec2 PlaceOf(std::string_view name) {
    return Find(name).LocalPosition();
}

TEST_F(LayoutTest, ARowCentresItsActiveChildren) {
    Node& row = Show(R"(<Row gap="40"><Node name="a" size="100"/><Node name="b" size="200 50"/></Row>)");
    // The row is 100 + 40 + 200 = 340 wide and starts at -170, which puts a at -170 + 50 = -120
    // and b at -30 + 100 = 70. Its height is that of the tallest child.
    EXPECT_EQ(PlaceOf("a"), (Vec2{-120, 0}));
    EXPECT_EQ(PlaceOf("b"), (Vec2{70, 0}));
    EXPECT_EQ(row.Size(), (Vec2{340, 100}));

    Find("a").SetActive(false);
    Layout::Rebuild(row);
    EXPECT_EQ(PlaceOf("b"), Vec2{});
}

TEST_F(LayoutTest, AColumnSharesItsSpareRoomAndSkipsIgnoredChildren) {
    Show(R"(<Column size="300 500" padding="10" align="TopLeft">
              <Node name="head" size="100 80"/>
              <Node name="badge" script="LayoutItem" ignoreLayout="true" at="5 5"/>
              <Node name="body" script="LayoutItem" flexible="1" stretch="x"/></Column>)");
    // Inside the padding the column runs from x -140 and from y 240 down. The head is centred at
    // (-140 + 50, 240 - 40). The body takes the remaining 500 - 20 - 80 = 400 in height, from y
    // 160 to -240, so its centre is at -40.
    EXPECT_EQ(PlaceOf("head"), (Vec2{-90, 200}));
    EXPECT_EQ(PlaceOf("badge"), (Vec2{5, 5}));
    EXPECT_EQ(Find("body").Size(), (Vec2{280, 400}));
    EXPECT_EQ(PlaceOf("body"), (Vec2{0, -40}));
}

TEST_F(LayoutTest, AGridWrapsAndCentresItsLastRow) {
    Show(
        R"(<Grid size="250 300" gap="10"><Node name="a" size="100"/><Node size="100"/><Node name="c" size="100"/></Grid>)");
    // Two cells and a gap take 210 of the 250, and a third would need 320. The rows lie at 55 and
    // -55, with c alone in the middle of the second.
    EXPECT_EQ(PlaceOf("a"), (Vec2{-55, 55}));
    EXPECT_EQ(PlaceOf("c"), (Vec2{0, -55}));
}

TEST_F(LayoutTest, ARowFollowsItsTextButLeavesMovedChildrenAloneOtherwise) {
    Node& row = Show(R"(<Row><Node name="icon" size="50"/><Text name="price" text="5"/></Row>)");
    const float narrow = row.Size().x;
    Find("price").GetComponent<Text>()->SetText("500000");
    RunFrames();
    EXPECT_GT(row.Size().x, narrow + 50);
    EXPECT_FLOAT_EQ(PlaceOf("icon").x, 25 - row.Size().x / 2);

    Find("icon").SetLocalPosition({1, 2});
    // A new node elsewhere on the stage must not make the row lay itself out again, which would
    // undo the move.
    Node::Create("elsewhere", Stage());
    RunFrames();
    EXPECT_EQ(PlaceOf("icon"), (Vec2{1, 2}));
}

TEST_F(LayoutTest, AFitterTakesItsTextsSizeAtOnceAndWrapsAtItsWidest) {
    Node& label = Show(R"(<Text script="SizeFitter" text="Soup" bestFit="false" maxWidth="300" margin="20 10"/>)");
    const Ref<SizeFitter> fitter = label.GetComponent<SizeFitter>();
    const Text& text = *label.GetComponent<Text>();
    int resized = 0;
    // Added after the fitter's first sizing, so the count covers the change of text alone.
    fitter->onResized.Add([&] { ++resized; });
    const Vec2 short_ = label.Size();
    EXPECT_NEAR(short_.x, text.PreferredWidth() + 20, 0.5);

    label.GetComponent<Text>()->SetText("Soup of the day with bread and butter");
    Layout::Rebuild(label);
    EXPECT_EQ(resized, 1);
    EXPECT_FLOAT_EQ(label.Size().x, 320);
    EXPECT_GT(text.LineCount(), 1);
    // Taking the margin of 10 from the one-line height leaves the height of a line, which the
    // wrapped text multiplies by its line count.
    EXPECT_NEAR(label.Size().y, text.LineCount() * (short_.y - 10) + 10, 1);
}

TEST_F(LayoutTest, TheCheckFindsOverflowAndStrays) {
    Node& frame = Show(R"(<Node name="frame" size="600 400">
        <Text name="fine" text="Hello" size="300 80"/>
        <Text name="long" text="Far too long for this" size="60 20" bestFit="false"/>
        <Image name="stray" script="Button" size="100" at="600 0"/></Node>)");
    // Stray spans x 550 to 650 while the frame ends at 300. The whole list is compared, so a
    // complaint about the text that fits would fail too.
    EXPECT_EQ(LayoutProblems(frame, &frame),
              (std::vector<std::string>{"Stage/frame/long overflows with \"Far too long for this\"",
                                        "Stage/frame/stray lies outside the frame"}));
}

}  // namespace
