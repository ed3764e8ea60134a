#include "drive/sample.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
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

// A row's gift opens the bubble of its tier; the same gift again closes it, and another gift moves it there.
TEST_F(GameTest, ARaceRowsGiftTogglesTheRewardBubble) {
    Node& board = drive::Open(UIConstants::UIKRLeaderBoard);
    RunFor(0.9f);
    std::vector<Node*> gifts;
    for (const Ref<Button>& button : board.GetComponentsInChildren<Button>()) {
        if (button->node().Name() == "btnGift" && drive::IsShowing(button->node())) gifts.push_back(&button->node());
    }
    ASSERT_GE(gifts.size(), 2u);
    Node& bubble = *board.FindDeep("msgReward");
    drive::Tap(*gifts[0]);
    RunFor(0.3f);
    EXPECT_TRUE(bubble.IsActiveSelf()) << "the first tap opens it";
    const Vec2 first = bubble.Position();
    drive::Tap(*gifts[1]);
    RunFor(0.3f);
    EXPECT_TRUE(bubble.IsActiveSelf()) << "another gift moves it";
    EXPECT_NE(bubble.Position().y, first.y);
    drive::Tap(*gifts[1]);
    RunFor(0.3f);
    EXPECT_FALSE(bubble.IsActiveSelf()) << "the same gift again closes it";
}

INSTANTIATE_TEST_SUITE_P(Languages, RaceBoard, ::testing::Values("English", "French"));

}  // namespace
