#include "events/rivals/uikr_leader_board.h"
#include <cstdlib>

#include "drive/sample.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "events/rivals/event_base.h"
#include "events/rivals/uikr_leader_board_item.h"
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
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

// When the race runs out the board shows its end and moves the list down to -120, still clear of the bottom bar.
TEST_F(GameTest, AnEndedRaceMovesItsListDownClearOfTheBar) {
    Node& window = drive::Open(UIConstants::UIKRLeaderBoard);
    RunFor(0.9f);
    const Ref<UIKRLeaderBoard> board = window.GetComponent<UIKRLeaderBoard>();
    ASSERT_TRUE(board && board->race);
    Node& list = *window.FindDeep("scrollView");
    EXPECT_FLOAT_EQ(list.LocalPosition().y, -90);
    board->race->currentEventData.time_to =
        DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime() - TimeSpan::FromHours(1));
    RunFor(1.2f);
    EXPECT_TRUE(window.FindDeep("finishObj")->IsActiveSelf());
    EXPECT_FALSE(window.FindDeep("btnPlay")->IsActiveSelf());
    EXPECT_FLOAT_EQ(list.LocalPosition().y, -120);
    if (const char* folder = std::getenv("VELMORA_SHOTS")) Shot(Format("{}/race_board_ended.png", folder));
    const Rect rows = Camera::ScreenRect(list);
    for (const char* bar : {"txtTime", "txtMyRank", "btnMyGift"}) {
        EXPECT_TRUE(rows.Intersection(Camera::ScreenRect(*window.FindDeep(bar))).IsEmpty()) << bar;
    }
}

// Behind the player's own gift: the chest light for places 1 to 3, the gift ring below, each at its own size.
TEST_F(GameTest, TheOwnGiftsBackgroundFollowsThePlace) {
    Node& window = drive::Open(UIConstants::UIKRLeaderBoard);
    RunFor(0.9f);
    Ref<UIKRLeaderBoardItem> mine;
    KitchenRival::RankRow rewarded;
    for (const Ref<UIKRLeaderBoardItem>& row : window.GetComponentsInChildren<UIKRLeaderBoardItem>()) {
        if (row->youObj->IsActiveSelf()) mine = row;
        if (row->rankData && row->rankData->HasReward()) rewarded = row->rankData;
    }
    ASSERT_TRUE(mine && mine->rankData && rewarded);
    for (const auto& [rank, sprite] : {std::pair{8, "kitchenRival/gift_bg"}, {2, "kitchenRival/chest_bg"}}) {
        auto row = std::make_shared<KitchenRival::EventRankData>(*mine->rankData);
        row->rank = rank;
        row->score = 30;
        row->reward_config = rewarded->reward_config;
        mine->Init(row, mine->controller);
        const Image& background = *mine->imgGiftBG;
        EXPECT_TRUE(background.node().IsActiveSelf()) << rank;
        EXPECT_EQ(background.sprite.FullName(), sprite) << rank;
        EXPECT_EQ(background.node().Size(), background.sprite.Size()) << rank;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RaceBoard, ::testing::Values("English", "French"));

}  // namespace
