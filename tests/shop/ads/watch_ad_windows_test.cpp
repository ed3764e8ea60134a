/*
 * Opens both gift windows in both languages and measures them on screen. The amount's pill and its
 * children are merged into one rectangle, and each text outside the pill must keep its letters
 * clear of it.
 */
#include "drive/sample.h"
#include "engine/render/camera.h"
#include "engine/render/text.h"
#include "harness/game_test.h"
#include "ui/popups/ui_constants.h"

// The video gift's windows: the hint under the gem amount wraps onto two lines in French, and must still clear the
// amount's pill and its gem.
namespace {

struct Case {
    const char* window;
    const char* language;
};

class WatchAdWindow : public GameTest, public ::testing::WithParamInterface<Case> {};

TEST_P(WatchAdWindow, TheHintClearsTheAmount) {
    Terms::SetLanguage(GetParam().language);
    Node& window = drive::Open(GetParam().window);
    RunFor(0.9f);
    const Ref<Node> amount = window.FindDeep("txtNumber");
    ASSERT_TRUE(amount);
    const Node& pill = *amount->Parent();
    Rect taken = Camera::ScreenRect(pill);
    // The gem or the number may reach past the pill's own edges, so the children are added to its
    // area.
    for (const Ref<Node>& part : pill.Children()) taken = taken.Union(Camera::ScreenRect(*part));
    for (const Ref<Text>& text : window.GetComponentsInChildren<Text>()) {
        if (text->node().IsInside(pill) || text->GetText().empty()) continue;
        // Measures the letters and not the node's box, which can be larger than the words in it.
        const Rect letters = (Camera::View() * text->node().WorldTransform()).Bounds(text->TextBounds());
        EXPECT_TRUE(letters.Intersection(taken).IsEmpty()) << text->node().Path() << " runs into the amount";
    }
}

INSTANTIATE_TEST_SUITE_P(Gifts, WatchAdWindow,
                         ::testing::Values(Case{UIConstants::UIWatchAdsShop, "English"},
                                           Case{UIConstants::UIWatchAdsShop, "French"},
                                           Case{UIConstants::UIWatchAds, "English"},
                                           Case{UIConstants::UIWatchAds, "French"}),
                         [](const auto& info) {
                             // Test names may not contain slashes, so only the last part of the
                             // path is used. A path without one stays whole, as npos + 1 is 0.
                             const std::string path = info.param.window;
                             return path.substr(path.rfind('/') + 1) + info.param.language;
                         });

}  // namespace
