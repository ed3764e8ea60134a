#include "drive/sample.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "harness/game_test.h"
#include "ui/popups/ui_constants.h"

namespace {

class RaceBoard : public GameTest, public ::testing::WithParamInterface<const char*> {};

// The player's row: the "You" tag stands clear of the score pill and of its emblem, which juts past the pill's end.
TEST_P(RaceBoard, TheYouTagKeepsClearOfTheScore) {
    Terms::SetLanguage(GetParam());
    Node& board = drive::Open(UIConstants::UIKRLeaderBoard);
    RunFor(0.9f);
    int mine = 0;
    for (const Ref<Image>& image : board.GetComponentsInChildren<Image>()) {
        Node& tag = image->node();
        if (tag.Name() != "youObj" || !tag.IsActiveInTree()) continue;
        ++mine;
        const Rect you = Camera::ScreenRect(tag);
        for (const char* other : {"imgScoreBg", "imgTarget"}) {
            EXPECT_TRUE(you.Intersection(Camera::ScreenRect(*tag.Parent()->FindDeep(other))).IsEmpty()) << other;
        }
    }
    EXPECT_GE(mine, 1) << "the player's row shows";
}

INSTANTIATE_TEST_SUITE_P(Languages, RaceBoard, ::testing::Values("English", "French"));

}  // namespace
