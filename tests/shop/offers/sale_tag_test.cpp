/*
 * Opens each listed offer window, finds its "txtSale" label and checks that nothing of the window
 * drawn after the label overlaps the tag on the screen.
 */
#include "drive/sample.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/graphic.h"
#include "harness/game_test.h"
#include "ui/popups/ui_constants.h"

// An offer's sale tag sits on a corner of the panel below it; drawn before the panel, half its words are hidden.
namespace {

class SaleTag : public GameTest, public ::testing::WithParamInterface<const char*> {};

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

TEST_P(SaleTag, IsDrawnOverWhateverItSitsOn) {
    Node& window = drive::Open(GetParam());
    RunFor(0.9f);
    const Ref<Node> label = window.FindDeep("txtSale");
    ASSERT_TRUE(label);
    // The label's parent is the whole tag, so the measured area takes in its background and not
    // just the words.
    const Node& tag = *label->Parent();
    const Rect place = Camera::ScreenRect(tag);
    const std::vector<PlacedGraphic> graphics = DrawOrder::Collect();
    const auto drawn = std::ranges::find_if(
        graphics, [&](const PlacedGraphic& placed) { return &placed.graphic->node() == label.Get(); });
    ASSERT_NE(drawn, graphics.end());
    // The list is in drawing order, so what comes after the label is painted over it. Graphics
    // before it cannot hide it and are not looked at.
    for (auto above = drawn + 1; above != graphics.end(); ++above) {
        const Node& node = above->graphic->node();
        // The tag's own parts may overlap it, and graphics outside this window are not its
        // concern.
        if (node.IsInside(tag) || !node.IsInside(window)) continue;
        EXPECT_FALSE(Overlap(place, Camera::ScreenRect(node))) << node.Path() << " covers the sale tag";
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, SaleTag,
                         ::testing::Values(UIConstants::UIFlavorPack, UIConstants::UIDynamicOffer,
                                           UIConstants::UIDynamicOfferPurchaser, UIConstants::UISpecialOfferV2),
                         [](const auto& info) {
                             // GoogleTest allows no slashes in a test name, so only the last part
                             // of the path is used. Without a slash, rfind gives npos, and adding
                             // 1 wraps to 0, which keeps the whole string.
                             const std::string path = info.param;
                             return path.substr(path.rfind('/') + 1);
                         });

}  // namespace
