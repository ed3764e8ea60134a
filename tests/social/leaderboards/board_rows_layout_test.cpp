#include "engine/render/camera.h"
#include "harness/game_test.h"

namespace {
class BoardRows : public GameTest {};
}  // namespace

// The list of the team's best scores ends above the panel's border, so that the row it cuts off is cut by the list and
// not drawn over the frame.
TEST_F(BoardRows, TheListEndsInsideThePanel) {
    Show(R"(<Include template="Prefabs/UI/GamePlay/Results/HighScoreTeam"/>)");
    RunFor(0.1f);
    const engine::Node& list = Find("scrollScore");
    const Rect panel = Camera::ScreenRect(*list.Parent());
    const Rect rows = Camera::ScreenRect(list);
    EXPECT_GE(std::min(rows.min.y - panel.min.y, panel.max.y - rows.max.y), panel.Height() * 0.03f);
}

// A row of a level's friends board keeps its place ("N/A" for a player without a score) clear of the picture.
TEST_F(BoardRows, TheFriendsBoardsPlaceStaysClearOfThePicture) {
    Show(R"(<Include template="Prefabs/UI/GamePlay/Results/level_leader_item"/>)");
    RunFor(0.1f);
    const Rect place = Camera::ScreenRect(Find("txtRank"));
    const Rect picture = Camera::ScreenRect(Find("avatarRoot"));
    EXPECT_TRUE(place.Intersection(picture).IsEmpty());
}

// So does a row of the team quest's member board with its name.
TEST_F(BoardRows, TheMemberBoardsNamesStayClearOfThePictures) {
    Show(R"(<Include template="Prefabs/UI/Map/social/guild_quest_member_row"/>)");
    RunFor(0.1f);
    EXPECT_TRUE(Camera::ScreenRect(Find("txtName")).Intersection(Camera::ScreenRect(Find("avatar"))).IsEmpty());
}
