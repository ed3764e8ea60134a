/*
 * Opens each tournament window once, then measures it against the map's top bar on five screen
 * shapes. The frame must lie inside the screen, and the title's ribbon must not overlap the
 * hearts, coins, gem or settings parts of the bar.
 */
#include "app/map/topbar_map.h"
#include "drive/sample.h"
#include "engine/render/camera.h"
#include "harness/game_test.h"
#include "ui/popups/ui_constants.h"

// A tournament's windows bring no top bar of their own and open over the map's, dimmed: their ribbon and frame stay
// below it and on the screen, whatever its shape.
namespace {

class TournamentWindow : public GameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TournamentWindow, ItsRibbonClearsTheMapsTopBar) {
    Node& window = drive::Open(GetParam());
    RunFor(0.9f);
    const std::pair<int, int> shapes[] = {{1920, 1080}, {1280, 720}, {1440, 1080}, {1024, 768}, {2520, 1080}};
    for (const auto [width, height] : shapes) {
        SCOPED_TRACE(Format("{}x{}", width, height));
        const TopbarMap* const shown = MapTopbarAt(width, height);
        ASSERT_TRUE(shown);
        const TopbarMap& bar = *shown;
        // The same window is kept for all shapes, so it is laid out again before its rectangles
        // are read.
        Layout::Rebuild(window);
        const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
        const Rect frame = Camera::ScreenRect(*window.Find("root/frame"));
        // Two opposite corners inside the screen mean that the whole rectangle is inside.
        EXPECT_TRUE(screen.Contains(frame.min) && screen.Contains(frame.max)) << "the frame leaves the screen";
        const Rect ribbon = Camera::ScreenRect(*window.FindDeep("txtTitle")->Parent());
        for (const Node* part : {&bar.heartPill->node(), &bar.imgHeart->node(), &bar.coinBar->node(),
                                 &bar.btnAddGem->node(), &bar.btnSetting->node()}) {
            EXPECT_TRUE(ribbon.Intersection(Camera::ScreenRect(*part)).IsEmpty())
                << "the ribbon covers " << part->Path();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tournament, TournamentWindow,
                         ::testing::Values(UIConstants::UILeaderEventCT, UIConstants::UIQuestEventCT,
                                           UIConstants::UIIntroEventCT),
                         [](const auto& info) {
                             const std::string path = info.param;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the folders are cut off. Without a slash, rfind gives
                             // npos, npos + 1 wraps to 0 and the whole path is kept.
                             return path.substr(path.rfind('/') + 1);
                         });

}  // namespace
