/*
 * Feeds drags, wheel turns and frames to scroll views and recycled lists, then checks where their
 * content lands on screen. The lists are 400 by 400 and span y 340 to 740, with y growing upwards,
 * so a row at the top edge has max.y 740 and one at the bottom edge min.y 340. ShowList gives the
 * list a builder that counts its calls in builds, and a test clears that map before a step to see
 * what the step alone built.
 */
#include <map>

#include "harness/engine_test.h"

namespace {

class ScrollTest : public EngineTest {
protected:
    Ref<ScrollView> ShowColumn() {
        return Show(R"(<ScrollView size="400 400"><Column>
                         <Image name="first" script="Button" size="400 300"/><Node size="400 2700"/>
                       </Column></ScrollView>)")
            .GetComponent<ScrollView>();
    }

    // A test that wants tall rows sets mixed before this call, since the builder reads it each
    // time a row is built. Rows 2, 5, 8 and so on are then 250 high, not 100.
    void ShowList(const std::string& attributes, int count) {
        list = Show("<RecycledList size='400 400' " + attributes +
                    "><Node name='row' size='100'/><Node name='tall' size='100 250'/></RecycledList>")
                   .GetComponent<RecycledList>();
        list->Init(count, [this](int index) {
            ++builds[index];
            list->NewItem(mixed && index % 3 == 2 ? "tall" : "row");
        });
    }

    // The row must be in view: ShownItem gives an empty reference for one scrolled away.
    Rect BoxOf(int index) { return Camera::ScreenRect(list->ShownItem(index)->node()); }

    // Each row that shown rows were built for, and how often, until cleared.
    std::map<int, int> BuiltOnce() {
        // Compared with builds as a whole, this catches a row built twice, built but not shown, or
        // shown but not built.
        std::map<int, int> shown;
        for (const Ref<ListItem>& item : list->ShownItems()) shown[item->index] = 1;
        return shown;
    }

    Ref<RecycledList> list;
    bool mixed = false;
    std::map<int, int> builds;
};

TEST_F(ScrollTest, ADragFromAButtonFlingsTheViewAndIsNoClick) {
    const Ref<ScrollView> view = ShowColumn();
    EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 1);
    Find("first").GetComponent<Button>()->onClick.Add([] { FAIL(); });

    // The content is 300 + 2700 = 3000 high, so 2600 lie outside the view and this drag of 150 is
    // worth about 0.058. After release the view must coast more than 0.05, or 130 units, further.
    Drag({960, 500}, {960, 650});
    const float atRelease = view->NormalizedPosition().y;
    EXPECT_LT(atRelease, 1);
    RunFor(4);
    EXPECT_LT(view->NormalizedPosition().y, atRelease - 0.05);
    EXPECT_EQ(view->velocity, Vec2{});
}

TEST_F(ScrollTest, ItStretchesPastItsEndAndSpringsBackButTheWheelStopsThere) {
    const Ref<ScrollView> view = ShowColumn();
    Drag({960, 700}, {960, 400});
    EXPECT_GT(view->NormalizedPosition().y, 1.02);
    RunFor(1.5);
    EXPECT_NEAR(view->NormalizedPosition().y, 1, 1e-4);

    Input::FeedWheel({0, -100});
    RunFrames();
    EXPECT_NEAR(view->NormalizedPosition().y, 0, 1e-4);
}

TEST_F(ScrollTest, MovingToARowBuildsItWithinTheCallFromReusedRows) {
    ShowList("gap='10'", 1000);
    list->MoveToItem(500);
    EXPECT_NEAR(BoxOf(500).max.y, 740, 0.1);
    EXPECT_FALSE(list->ShownItem(0));

    list->MoveToItem(999);
    // No row follows the last one to fill the view, so it rests on the bottom edge.
    EXPECT_NEAR(BoxOf(999).min.y, 340, 0.1);
    // With the gap, rows stand 110 apart and at most five touch the view.
    EXPECT_LE(list->content->ChildCount(), 7);
}

TEST_F(ScrollTest, OnlyAChangedCountReturnsToTheFirstRow) {
    ShowList("", 50);
    list->MoveToItem(20);
    list->SetItemCount(50);
    list->SetItemCount(60, false);
    EXPECT_NEAR(BoxOf(20).max.y, 740, 0.1);
    // Row 20 is gone, so the view moves back to the last row left.
    list->SetItemCount(10, false);
    EXPECT_NEAR(BoxOf(9).min.y, 340, 0.1);
    list->SetItemCount(40);
    EXPECT_NEAR(BoxOf(0).max.y, 740, 0.1);
    list->SetItemCount(0);
    EXPECT_EQ(list->ShownItemCount(), 0);
}

// A refill builds each row in view once from its data, whether the count is new, fewer or the same, and keeps the
// place unless asked to go back to the first row.
TEST_F(ScrollTest, ARefillBuildsEachRowInViewOnce) {
    mixed = true;
    ShowList("", 50);
    list->MoveToItem(20);
    builds.clear();
    list->Refill(60);
    EXPECT_NEAR(BoxOf(0).max.y, 740, 0.1);
    EXPECT_EQ(builds, BuiltOnce());

    builds.clear();
    list->Refill(60);
    EXPECT_EQ(builds, BuiltOnce());

    list->MoveToItem(20);
    builds.clear();
    list->Refill(70, false);
    EXPECT_NEAR(BoxOf(20).max.y, 740, 0.1);
    EXPECT_EQ(builds, BuiltOnce());

    builds.clear();
    list->Refill(10, false);
    // An empty map has no last element for rbegin to read.
    ASSERT_FALSE(builds.empty());
    EXPECT_LT(builds.rbegin()->first, 10);
    EXPECT_EQ(builds, BuiltOnce());
}

TEST_F(ScrollTest, RowsOfUnknownSizeNeverMakeTheViewJump) {
    mixed = true;
    ShowList("", 99);
    list->MoveToItem(98);
    EXPECT_NEAR(BoxOf(98).min.y, 340, 0.1);

    list->MoveToItem(52);
    EXPECT_NEAR(BoxOf(52).max.y, 740, 0.1);
    // Row 52 moves down by 220, so row 51 fills 520 to 620 and the tall row 50 starts at 620.
    // Building row 50 at its real height must not push row 52 away.
    list->OnWheel({0, 2});
    RunFrames();
    EXPECT_NEAR(BoxOf(52).max.y, 520, 0.1);
    EXPECT_NEAR(BoxOf(50).min.y, BoxOf(51).max.y, 0.1);
}

TEST_F(ScrollTest, AReversedListGrowsUpwards) {
    ShowList("reversed='true'", 20);
    EXPECT_NEAR(BoxOf(0).min.y, 340, 0.1);
    EXPECT_NEAR(BoxOf(1).min.y, 440, 0.1);
}

TEST_F(ScrollTest, ASnappingListRestsOnARow) {
    ShowList("horizontal='true' snap='true'", 30);
    // Counts one snap after the drag and one after SetSnapTarget.
    int snaps = 0;
    list->onSnapFinished.Add([&] { ++snaps; });
    Drag({1100, 540}, {870, 540});
    RunFor(3);
    const int rested = list->NearestSnapIndex();
    EXPECT_NEAR(BoxOf(rested).Center().x, 960, 0.1);

    list->SetSnapTarget(rested + 1);
    RunFor(1);
    EXPECT_NEAR(BoxOf(rested + 1).Center().x, 960, 0.1);
    EXPECT_EQ(snaps, 2);
}

// A bar stands beside a view only while there is more to see than the view holds.
TEST_F(ScrollTest, ItsBarShowsOnlyWhileThereIsMoreThanTheViewHolds) {
    Show(R"(<Node><ScrollView size="400 400" scrollbar="bar"><Column><Node name="block" size="400 300"/></Column>
              </ScrollView><Scrollbar name="bar" at="220 0"/></Node>)");
    RunFrames(2);
    EXPECT_FALSE(Shows("bar")) << "all of it is in view";
    Find("block").SetSize({400, 900});
    RunFrames(2);
    EXPECT_TRUE(Shows("bar"));
}

}  // namespace
