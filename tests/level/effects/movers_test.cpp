/*
 * Checks the paths and timings of level effects: the sampling of a curve, the flight along an arc
 * and the banner that closes itself.
 */
#include "harness/game_test.h"
#include "level/effects/arc_movement.h"
#include "level/effects/bezier_path.h"
#include "level/effects/ui_time_up.h"
#include "ui/popups/popup_manager.h"

namespace {

using LevelEffectsTest = GameTest;

TEST(BezierPathTest, SamplesEachSegmentUpToTheNext) {
    BezierPath path;
    // Seven points make two cubic segments that share (4, 0). Each gives 50 samples after the
    // start point, 101 in all; index 26 is the first segment at one half, (2, 3).
    path.CreateCurve({{0, 0}, {0, 4}, {4, 4}, {4, 0}, {5, 0}, {6, 0}, {7, 0}});
    ASSERT_EQ(path.pathPoints.size(), 101u);
    EXPECT_EQ(path.pathPoints[1], path.pathPoints[0]);
    EXPECT_EQ(path.pathPoints[26], (Vec2{2, 3}));
    EXPECT_EQ(path.pathPoints[51], (Vec2{4, 0}));
}

TEST_F(LevelEffectsTest, AnArcPeaksHalfwayAndArrives) {
    const Ref<ArcMovement> mover = Node::Create("mover")->AddComponent<ArcMovement>();
    // Four units at speed 2 take two seconds, so the peak comes after one.
    mover->speed = 2;
    mover->Init({0, 0}, {4, 0}, [mover] { Destroy(mover->node()); });
    RunFor(1);
    EXPECT_NEAR(mover->node().Position().y, 1, 0.01f);
    RunFor(1.2f);
    EXPECT_FALSE(mover);
}

TEST_F(LevelEffectsTest, TheTimeUpBannerIgnoresTapsAndClosesItself) {
    const Ref<UITimeUp> banner = PopupManager::Open<UITimeUp>(UIConstants::UITimeUp);
    RunFor(1.2f);
    TapAt({20, 20});
    EXPECT_TRUE(Shows("UITimeUp"));
    RunFor(1);
    EXPECT_FALSE(banner);
}

}  // namespace
