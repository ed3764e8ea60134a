#include "engine/render/camera.h"
#include "support/game_test.h"

namespace {
class TeamHighScores : public GameTest {};
}  // namespace

// The list of the team's best scores ends above the panel's border, so that the row it cuts off is cut by the list and
// not drawn over the frame.
TEST_F(TeamHighScores, TheListEndsInsideThePanel) {
    Show(R"(<Include template="Prefabs/UI/GamePlay/Results/HighScoreTeam"/>)");
    RunFor(0.1f);
    const engine::Node& list = Find("scrollScore");
    const Rect panel = Camera::ScreenRect(*list.Parent());
    const Rect rows = Camera::ScreenRect(list);
    EXPECT_GE(std::min(rows.min.y - panel.min.y, panel.max.y - rows.max.y), panel.Height() * 0.03f);
}
