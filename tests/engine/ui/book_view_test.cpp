/*
 * Shows a book of three papers on the stage, turns it by FlipTo and by swipes, and reads back the
 * open spread. With paper n current, the left page is the back of paper n - 1 and the right page
 * the front of paper n.
 */
#include "engine/ui/book_view.h"

#include "harness/engine_test.h"

namespace {

// A cover and three papers, each page a labelled panel.
constexpr std::string_view kBook = R"(
<Node name="book" script="BookView" size="1200 700" pageWidth="600" turnSeconds="0.2" fronts="f0 f1 f2" backs="b0 b1 b2"
      lastFlippablePaper="2">
  <Image name="f0" size="600 700"/><Image name="b0" size="600 700"/>
  <Image name="f1" size="600 700"/><Image name="b1" size="600 700"/>
  <Image name="f2" size="600 700"/><Image name="b2" size="600 700"/>
</Node>)";

// The book's XML gives the pages no CanvasGroup, so one must have been added by the time this is
// called. A missing page or group is not checked for.
float Alpha(const Node& root, std::string_view page) {
    return root.Find(page)->GetComponent<CanvasGroup>()->alpha;
}

}  // namespace

TEST_F(EngineTest, ABookShowsOneSpreadAndTurnsPaperByPaper) {
    Node& root = Show(kBook);
    const Ref<BookView> book = root.GetComponent<BookView>();
    EXPECT_EQ(Alpha(root, "f0"), 1);
    EXPECT_EQ(Alpha(root, "b0"), 0);

    std::vector<int> seen;
    book->onPaperChanged.Add([&](int paper) { seen.push_back(paper); });
    book->FlipTo(2);
    EXPECT_TRUE(book->IsFlipping());
    RunFor(1.5f);
    // Each paper that turns is reported, so a flip by two is heard as 1 and then 2.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(book->LeftPage()->Name(), "b1");
    EXPECT_EQ(book->RightPage()->Name(), "f2");
    for (std::string_view hidden : {"f0", "b0", "f1", "b2"}) EXPECT_EQ(Alpha(root, hidden), 0) << hidden;
    for (const Ref<Node>& page : root.Children()) EXPECT_TRUE(page->IsActiveSelf()) << "hidden, never deactivated";

    // Papers 0 to 2 can turn, so the book stops at 3, with the last back on the left and nothing
    // on the right.
    book->FlipTo(9);
    RunFor(1);
    EXPECT_EQ(book->CurrentPaper(), 3) << "the last paper turns over, and no further";
    EXPECT_EQ(book->RightPage(), nullptr);
}

TEST_F(EngineTest, ASwipeTurnsThePageAndAHiddenPageTakesNoTap) {
    Node& root = Show(kBook);
    const Ref<BookView> book = root.GetComponent<BookView>();
    const Vec2 centre = ScreenCenter(root);
    // A swipe of 400 to the left turns a page forward. The later ones go to the right: 40 is too
    // little, 400 turns the page back.
    Drag({centre.x + 300, centre.y}, {centre.x - 100, centre.y});
    RunFor(1);
    EXPECT_EQ(book->CurrentPaper(), 1);
    EXPECT_FALSE(root.Find("f0")->GetComponent<CanvasGroup>()->takesTaps);

    Drag({centre.x - 300, centre.y}, {centre.x - 260, centre.y});
    RunFor(1);
    EXPECT_EQ(book->CurrentPaper(), 1) << "too short a swipe";
    Drag({centre.x - 300, centre.y}, {centre.x + 100, centre.y});
    RunFor(1);
    EXPECT_EQ(book->CurrentPaper(), 0);
}
