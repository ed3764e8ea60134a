/*
 * Plays animations on a small two-part skeleton and checks its events, its timing and the
 * resulting pose. The fixture's listeners write starts, completions and key events into one
 * string, so an expected string fixes both count and order. Advance moves the track by hand;
 * RunFrame is used where being hidden or frozen matters.
 */
#include "engine/anim/skeleton.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/io/resources.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

// food hangs on pan, so at rest it lies at (10, 5). slow stretches cook from 2 to 4 seconds: its
// flip comes at 2, and pan.x passes 50 there.
constexpr const char* kPan = R"({
  "mix": 0.5,
  "parts": {"food": {"parent": "pan", "at": [10, 0]}, "pan": {"at": [0, 5]}},
  "animations": {
    "cook": {"pan.x": [[0, 0], [2, 100, "linear"]], "events": [[0, "drop"], [1, "flip"]]},
    "slow": {"from": "cook", "duration": 4},
    "done": {"duration": 1, "pan.rot": 90}
  }
})";

class SkeletonTest : public testing::Test {
protected:
    SkeletonTest() {
        Resources::Add(AssetKind::Skeleton, "pan", kPan);
        skeleton->SetData("pan");
        skeleton->started.Add([this](TrackEntry& entry) { notes += "+" + entry.Name() + " "; });
        skeleton->completed.Add([this](TrackEntry& entry) { notes += "-" + entry.Name() + " "; });
        skeleton->keyEvent.Add([this](TrackEntry&, const std::string& name) { notes += name + " "; });
    }
    Vec2 Food() const { return skeleton->PartTransform("food").origin; }

    Ref<Skeleton> skeleton = Node::Create("pan")->AddComponent<Skeleton>();
    std::string notes;
};

TEST_F(SkeletonTest, ALongFrameSkipsNoEventAndNoLoop) {
    skeleton->Play("cook", true);
    // The third run begins at 4 seconds, so its drop falls in this call and its flip, due at 5, in
    // the next.
    skeleton->Advance(4.5f);
    skeleton->Advance(0.5f);
    EXPECT_EQ(notes, "+cook drop flip -cook drop flip -cook drop flip ");
}

TEST_F(SkeletonTest, AListenerThatPlaysAgainEndsTheOldEntryAndIsNotNested) {
    skeleton->Play("done", true)->completed.Add([this](TrackEntry&) { skeleton->Play("cook"); });
    skeleton->Advance(5);
    EXPECT_EQ(notes, "+done -done +cook ");
    // The four seconds left over are not spent on the new entry: it stands at 0, before its drop.
    EXPECT_EQ(skeleton->Current()->trackTime, 0);
}

TEST_F(SkeletonTest, AStartListenerMayPlayThisSkeletonOrAnotherAgain) {
    const Ref<Skeleton> other = Node::Create("wok")->AddComponent<Skeleton>();
    other->SetData("pan");
    skeleton->started.Add([this, other](TrackEntry& entry) {
        // Without this return the start of done would play done again without end.
        if (entry.Name() != "cook") return;
        other->Play("done");
        skeleton->Play("done");
    });
    skeleton->Play("cook");
    EXPECT_EQ(skeleton->CurrentName(), "done");
    EXPECT_EQ(other->CurrentName(), "done");
    skeleton->Advance(1.5f);
    EXPECT_EQ(notes, "+cook +done -done ");
}

TEST_F(SkeletonTest, TheStartListenerSetsSpeedAndEndAndASingleRunCompletesOnce) {
    skeleton->started.Add([](TrackEntry& entry) {
        entry.timeScale = 2;
        entry.animationEnd = 0.5f;
    });
    skeleton->timeScale = 0.5f;
    skeleton->Play("cook");
    // The two speeds multiply to 1, so the track stands at 0.25 here and reaches its end of 0.5
    // with the next call; flip, at 1, is never played.
    skeleton->Advance(0.25f);
    EXPECT_FALSE(skeleton->Current()->IsComplete());
    skeleton->Advance(0.25f);
    EXPECT_TRUE(skeleton->Current()->IsComplete());
    skeleton->Advance(9);
    EXPECT_EQ(notes, "+cook drop -cook ");
    // pan.x is 25 after half a second of 2, and food adds its 10.
    EXPECT_FLOAT_EQ(Food().x, 35);
}

TEST_F(SkeletonTest, AQueuedEntryTakesOverAtTheEndOfALoopWithTheTimeLeft) {
    skeleton->Play("done", true);
    skeleton->Advance(1.5f);
    skeleton->Queue("slow");
    // Half a second finishes the running loop and the other two go to slow, which puts pan.x at
    // 50.
    skeleton->Advance(2.5f);
    EXPECT_EQ(notes, "+done -done -done +slow drop flip ");
    EXPECT_FLOAT_EQ(Food().x, 60);
}

TEST_F(SkeletonTest, RewindingCompletesAgainAndEndlessSpeedCompletesAtOnce) {
    const Shared<TrackEntry> entry = skeleton->Play("done");
    skeleton->Advance(2);
    entry->trackTime = 0;
    entry->timeScale = std::numeric_limits<float>::infinity();
    // Endless speed still ends in one completion, and the second call adds none.
    skeleton->Advance(0.01f);
    skeleton->Advance(0.01f);
    EXPECT_EQ(notes, "+done -done -done ");
}

TEST_F(SkeletonTest, PlaysWhileHiddenButAdvancesOnlyShownAndUnfrozen) {
    skeleton->SetActive(false);
    skeleton->Play("done");
    RunFrame(0.1);
    skeleton->SetActive(true);
    skeleton->freeze = true;
    RunFrame(0.1);
    EXPECT_EQ(skeleton->Current()->trackTime, 0);
    skeleton->freeze = false;
    RunFrame(0.1);
    EXPECT_FLOAT_EQ(skeleton->Current()->trackTime, 0.1f);
    EXPECT_THROW(skeleton->Play("burn"), Error);
    EXPECT_EQ(skeleton->CurrentName(), "done");
}

TEST_F(SkeletonTest, BlendsFromThePresentPoseUnlessTheTrackWasCleared) {
    skeleton->Play("cook");
    skeleton->Advance(2);
    skeleton->Play("done");
    skeleton->Advance(0.25f);
    // Halfway through the mix of 0.5 seconds pan.x is halfway from 100 to 0, as done does not move
    // it.
    EXPECT_FLOAT_EQ(skeleton->PartTransform("pan").origin.x, 50);
    skeleton->ClearTrack();
    skeleton->Play("done");
    // With nothing to blend from, the quarter turn shows at once: food's (10, 0) becomes (0, 10)
    // on top of pan's (0, 5).
    EXPECT_NEAR(Distance(Food(), {0, 15}), 0, 0.001);
}

TEST_F(SkeletonTest, AFileChangesAndRemovesWhatItInherits) {
    Resources::Add(AssetKind::Skeleton, "wok",
                   R"({"extends": "pan", "parts": {"food": {"at": [20, 0]}}, "animations": {"done": null}})");
    skeleton->SetData("wok");
    // Only the position of food is replaced; its parent still comes from the extended file and
    // adds the 5.
    EXPECT_EQ(Food(), (Vec2{20, 5}));
    EXPECT_TRUE(skeleton->HasAnimation("slow"));
    EXPECT_FALSE(skeleton->HasAnimation("done"));
}

TEST(SkeletonDataTest, ABrokenFileSaysWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"extends": "bad"})", "extends itself"},
        {R"({"parts": {"a": {"parent": "a"}}})", "hangs on itself"},
        {R"({"parts": {"a": {"pos": 1}}})", "unknown member \"pos\""},
        {R"({"animations": {"idle": {"b.x": 1}}})", "no part \"b\""},
        {R"({"parts": {"a": {}}, "animations": {"idle": {"a.x": [[1, 0], [0, 1]]}}})", "rising time"},
        {R"({"parts": {"a": {}}, "animations": {"idle": {"a.x": [[1, 0, "soft"]]}}})", "no ease"},
    };
    for (const auto& [json, message] : cases) {
        // The cases share one name, which is also what lets the first of them extend itself.
        Resources::Add(AssetKind::Skeleton, "bad", json);
        try {
            SkeletonData::Load("bad");
            ADD_FAILURE() << json;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST(SkeletonDataTest, EveryShippedSkeletonLoads) {
    for (const std::string& name : Resources::List(AssetKind::Skeleton)) {
        // Names under clips/ hold clips for an Animator, whose tracks name nodes and not parts.
        if (!name.starts_with("clips/")) EXPECT_NO_THROW(SkeletonData::Load(name));
    }
}

}  // namespace
}  // namespace engine
