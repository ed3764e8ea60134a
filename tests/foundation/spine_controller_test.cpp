/*
 * Checks how a controller starts, queues, times and pauses the animations of a skeleton. The
 * fixture registers a small skeleton with a 3 second "cook" and a 1 second "idle", and wraps it in
 * a controller that may carry a tag. Pausing goes through static calls that reach controllers by
 * that tag.
 */
#include "foundation/skeletons/spine_controller.h"

#include "harness/engine_test.h"

namespace {

using namespace Vostrel;

class SpineControllerTest : public ::testing::Test {
protected:
    static Shared<SpineController> MakePan(SPINE_TAG tag = SPINE_TAG::NONE) {
        Resources::Add(AssetKind::Skeleton, "pan", R"({"parts": {"a": {}},
            "animations": {"cook": {"a.x": [[0, 0], [3, 9]]}, "idle": {"a.x": [[0, 0], [1, 1]]}}})");
        const Ref<Skeleton> skeleton = Node::Create("pan")->AddComponent<Skeleton>();
        skeleton->SetData("pan");
        return Make<SpineController>(skeleton, tag);
    }

    Shared<SpineController> pan = MakePan();
};

TEST_F(SpineControllerTest, PlaysAgainOnlyWhenAskedToAndQueuesOnce) {
    EXPECT_TRUE(pan->Play("cook"));
    RunFor(1);
    EXPECT_FALSE(pan->Play("cook"));
    EXPECT_GT(pan->CurrentAnimationPercent(), 0.3f);
    // The result tells whether another animation took over, so a forced restart still gives false
    // although the position returns to 0.
    EXPECT_FALSE(pan->Play("cook", true));
    EXPECT_EQ(pan->CurrentAnimationPercent(), 0);
    EXPECT_THROW(pan->Play("fly"), Error);

    pan->Add("idle");
    // Queuing "idle" again adds no second entry; the one already waiting becomes a loop.
    pan->AddLoop("idle");
    EXPECT_TRUE(pan->CurrentTrack()->Next()->loop);
    EXPECT_FALSE(pan->CurrentTrack()->Next()->Next());
}

TEST_F(SpineControllerTest, TheTablesSetWhenAnAnimationCompletes) {
    const auto speeds = pan->GetDefaultTimescaleDurations();
    // Playing 3 seconds in 1.5 doubles the speed, and the end time of 2 in animation time is then
    // reached after 1 second. Hence nothing at 0.9 and one completion at 1.1.
    speeds->at("cook").SetDuration(1.5f);
    pan->SetTimescaleOnStartData(speeds);
    const auto ends = std::make_shared<SpineController::EndTimeTable>();
    (*ends)["cook"] = 2;
    pan->SetAnimationEndData(ends);

    int completions = 0;
    pan->PlayWithCompleteAction("cook", [&] { ++completions; });
    RunFor(0.9f);
    EXPECT_EQ(completions, 0);
    RunFor(0.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(pan->Play("idle"));
}

TEST_F(SpineControllerTest, PausingByTagReachesControllersThatTheirOwnersLetGo) {
    const Shared<SpineController> living = MakePan(SPINE_TAG::GAMEPLAY);
    const Shared<SpineController> orphaned = MakePan(SPINE_TAG::GAMEPLAY);
    // Only the skeleton is kept here, the controller being a temporary; the pause must still
    // freeze it and the resume release it.
    const Ref<Skeleton> abandoned = MakePan(SPINE_TAG::GAMEPLAY)->skeleton_s;
    const Shared<SpineController> removed = MakePan(SPINE_TAG::GAMEPLAY);
    removed->Remove();
    // A controller whose node is gone stays among those tagged, so PauseAll has to cope with it.
    DestroyNow(orphaned->Go());

    SpineController::PauseAll(SPINE_TAG::GAMEPLAY);
    EXPECT_TRUE(living->IsPausing());
    EXPECT_TRUE(abandoned->freeze);
    EXPECT_FALSE(pan->IsPausing());
    EXPECT_FALSE(removed->IsPausing());
    SpineController::ResumeAll(SPINE_TAG::GAMEPLAY);
    EXPECT_FALSE(abandoned->freeze);
}

}  // namespace
