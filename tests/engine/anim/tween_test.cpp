/*
 * Steps tweens by hand and checks the values they write, the callbacks they fire and how they are
 * paused or killed. Callbacks append letters to one string, which shows their number and order.
 * Time is passed in through StepAll, so a step lands on a chosen point of a tween.
 */
#include "engine/anim/tween.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"

namespace engine {
namespace {

// The first clock is the game's, the second the real one; both move alike here.
void Step(float seconds) {
    Tween::StepAll(seconds, seconds);
}

class TweenTest : public testing::Test {
protected:
    Action Note(char letter) {
        return [this, letter] { notes += letter; };
    }
    float X() const { return node->LocalPosition().x; }
    Tween Slide(float x) const { return Tween::MoveLocalX(node, x, 1).SetEase(Ease::Linear); }

    Ref<Node> node = Node::Create("node");
    std::string notes;
};

TEST(EaseTest, EveryEaseLeavesZeroAndArrivesAtOneWithoutAJump) {
    for (Ease ease : EnumValues<Ease>()) {
        // Step is a jump by nature, so it cannot pass these checks.
        if (ease == Ease::Step) continue;
        EXPECT_NEAR(Eased(ease, 0.00001f), 0, 0.01) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 0.49999f), Eased(ease, 0.50001f), 0.01) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 0.99999f), 1, 0.01) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1, 0.001);
    EXPECT_FLOAT_EQ(Eased(Ease::OutBounce, 0.5f), 0.765625f);
}

TEST(CurveTest, StaysBetweenItsKeysAndRefusesBadText) {
    const Curve curve = Curve::FromText("0:0 0.2:1 0.9:1 1:0.5");
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(7), 0.5f);
    EXPECT_FLOAT_EQ(Curve::FromText("0:0 2:4").Evaluate(0.5f), 1);
    for (const char* text : {"0:0 1", "1:0 0:1", "a:b"}) EXPECT_ANY_THROW(Curve::FromText(text)) << text;
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutQuad) {
    const Tween tween = Tween::MoveLocalX(node, 200, 1).SetDelay(1).OnComplete(Note('c'));
    Step(0.5f);
    node->SetLocalPosition({100, 7});
    Step(1);
    // The tween began after 1 second from 100, not 0; half its time, eased out, covers 0.75 of the
    // way to 200.
    EXPECT_EQ(node->LocalPosition(), (Vec2{175, 7}));
    Step(9);
    Step(9);
    EXPECT_EQ(X(), 200);
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ALongFrameReportsEveryLoopAndEndsOnTheRightValue) {
    // Four loops of 10 end at 10, back at 0 after an even count, or at 4 x 10.
    for (const auto& [type, end] :
         {std::pair{LoopType::Restart, 10}, {LoopType::PingPong, 0}, {LoopType::Incremental, 40}}) {
        node->SetLocalPosition({});
        notes.clear();
        Slide(10).SetLoops(4, type).OnLoop(Note('l')).OnComplete(Note('c'));
        Step(60);
        EXPECT_EQ(X(), end);
        EXPECT_EQ(notes, "llllc");
    }
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderEachFromWhereTheLastEnded) {
    Tween::Sequence()
        .Append(Slide(10).OnComplete(Note('a')))
        .Join(Tween::Scale(node, 2, 0.5f))
        .AppendInterval(1)
        .AppendCallback(Note('b'))
        .Append(Slide(30))
        .SetLoops(2)
        .OnComplete(Note('c'));
    // One run lasts 3 seconds, as the joined scale adds none: at 2.5 the second slide is halfway
    // from 10 to 30.
    Step(2.5f);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(node->LocalScale().y, 2);
    Step(0.75f);
    EXPECT_EQ(X(), 2.5f);
    Step(9);
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(notes, "ababc");
}

TEST_F(TweenTest, ASequenceCanRunBackAgain) {
    Tween::Sequence().Append(Slide(10)).Append(Slide(30)).SetPingPong();
    // The way out takes 2 seconds, so half a second of the way back undoes half of the second
    // slide.
    Step(2.5f);
    EXPECT_EQ(X(), 20);
    Step(1);
    EXPECT_EQ(X(), 5);
    Step(1);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, PausesByTagAndFollowsItsOwnClock) {
    Tween::Delay(1, Note('t')).SetTag(0);
    Tween::Delay(1, Note('s'));
    Tween::Delay(1, Note('r')).SetRealTime();
    Tween::PauseTag(0);
    Tween::StepAll(0, 1);
    EXPECT_EQ(notes, "r");
    // Tag 0 holds back only t: the untagged s is due now.
    Step(1);
    EXPECT_EQ(notes, "rs");
    Tween::ResumeTag(0);
    Step(1);
    EXPECT_EQ(notes, "rst");
}

TEST_F(TweenTest, TwoTweensDriveOneNodeAndEachIdStopsOnlyItsOwn) {
    Slide(10);
    Tween::MoveLocalY(node, 20, 1).SetEase(Ease::Linear).SetId("rise");
    Tween::Delay(1, Note('d')).SetId("rise");
    Tween::Delay(1, Note('k')).SetId("keep");
    Step(0.5f);
    EXPECT_EQ(node->LocalPosition(), (Vec2{5, 10}));
    Tween::PauseId("rise");
    Step(0.25f);
    EXPECT_EQ(node->LocalPosition(), (Vec2{7.5f, 10}));
    // The id covers the move and the delay alike, so y stays at 10 and d is never noted.
    Tween::KillId("rise");
    Step(1);
    EXPECT_EQ(node->LocalPosition(), (Vec2{10, 10}));
    EXPECT_EQ(notes, "k");
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrItsTargetIsGone) {
    Tween::Sequence().Append(Slide(10)).OnComplete(Note('s'));
    EXPECT_TRUE(Tween::IsTweening(node));
    Tween::KillTarget(node);
    EXPECT_FALSE(Tween::IsTweening(node));

    Slide(10).OnComplete(Note('m'));
    Tween::Scale(nullptr, 2, 1).From().OnComplete(Note('n'));
    DestroyNow(node);
    Step(2);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    Tween::Delay(0, [&] {
        Tween::KillAll();
        Tween::Delay(0, Note('n'));
    });
    Tween::Delay(0, Note('k'));
    // The first delay kills k, due in the same step, and the tween it starts waits for the next
    // step.
    Step(1);
    EXPECT_EQ(notes, "");
    Step(0);
    EXPECT_EQ(notes, "n");
}

TEST_F(TweenTest, PathsAreTravelledEvenlyAndSwingsEndWhereTheyBegan) {
    Tween::PathLocal(node, {{10, 0}, {10, 30}}, 1).SetEase(Ease::Linear);
    Step(0.5f);
    // The path is 40 long, so half the time covers 20: 10 across and 10 up.
    EXPECT_NEAR(node->LocalPosition().y, 10, 0.001);
    Step(1);

    // The end point comes first, then the two control points: from (10, 30) to (110, 30), the
    // middle lies at y = (30 + 3*130 + 3*130 + 30) / 8 = 105.
    Tween::PathLocal(node, {{110, 30}, {10, 130}, {110, 130}}, 1, PathType::CubicBezier).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(node->LocalPosition().y, 105, 0.1);
    Step(1);

    Tween::Shake(node, {9, 9}, 1);
    Step(0.33f);
    EXPECT_NE(X(), 110);
    Step(1);
    EXPECT_EQ(node->LocalPosition(), (Vec2{110, 30}));
}

}  // namespace
}  // namespace engine
