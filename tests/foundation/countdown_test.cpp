/*
 * Checks the stepping countdown and the call throttle over simulated seconds. A countdown runs on
 * a component's node and carries a tag, and the static calls pause, move or stop countdowns by
 * tag. That tag state is shared by all countdowns, so a pause set in one place also holds for
 * those started later.
 */
#include "foundation/countdowns/countdown.h"

#include "foundation/countdowns/call_interval.h"
#include "foundation/routines/time_to_live.h"
#include "harness/engine_test.h"

namespace {

using Tag = COUNTDOWN_TAG;
using Values = std::vector<int>;

class CountdownTest : public ::testing::Test {
protected:
    // Counts down to 0 by one each second, recording each report in seen and the end in finished.
    void StartFrom(int start, Tag tag = Tag::GAMEPLAY) {
        countdown->Start(tag, start, 0, -1, 1, [this](int value) { seen.push_back(value); }, [this] { ++finished; });
    }

    Ref<Component> runner = Node::Create("runner")->AddComponent<TimeToLive>();
    Shared<Countdown> countdown = Make<Countdown>(runner);
    Values seen;
    int finished = 0;
};

TEST_F(CountdownTest, ReportsAtOnceThenEachStepAndRefusesASecondStart) {
    StartFrom(3);
    EXPECT_EQ(seen, Values{3});
    // The refused start leaves the running countdown untouched, so 9 is never reported.
    StartFrom(9);
    EXPECT_TRUE(WasLogged("You must stop previous coutdown to start the new one! runner"));
    RunFor(3.2f);
    EXPECT_EQ(seen, (Values{3, 2, 1, 0}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(countdown->IsCountdowning());
}

TEST_F(CountdownTest, RefusesRangesThatWouldNeverEnd) {
    // The end must lie beyond the start in the step's direction and be a whole number of steps
    // away: 0 to 10 by 3 would jump from 9 to 12. A refused range doesn't even report its first
    // value.
    const std::tuple<int, int, int, const char*> cases[]{
        {0, 10, 0, "Step zero"}, {0, 10, 3, "Not % 0 10 3"}, {5, 5, -1, "smaller 5 5 -1"}, {5, 5, 1, "bigger 5 5 1"}};
    for (const auto& [start, end, step, message] : cases) {
        countdown->Start(Tag::NONE, start, end, step, 1, [](int) { FAIL(); });
        EXPECT_TRUE(WasLogged(message)) << message;
    }
}

TEST_F(CountdownTest, APausedTagCostsNoTimeAndLeavesOthersRunning) {
    const Shared<Countdown> booster = Make<Countdown>(runner);
    booster->Start(Tag::NONE, 0, 100, 10, 1, [](int) {});
    Countdown::PauseAll(Tag::GAMEPLAY);
    // Starting under a paused tag holds back even the first report, which otherwise comes at once;
    // it arrives on resuming, followed by 9 and 8.
    StartFrom(10);
    RunFor(5.3f);
    EXPECT_EQ(seen, Values{});
    EXPECT_EQ(booster->Current, 50);
    Countdown::ResumeAll(Tag::GAMEPLAY);
    RunFor(2.3f);
    EXPECT_EQ(seen, (Values{10, 9, 8}));
}

TEST_F(CountdownTest, LiftingAPauseMovesItToTheRecoverTag) {
    StartFrom(10, Tag::CLOCK_TUTORIAL_PAUSE);
    Countdown::AddPausingTag(Tag::CLOCK_TUTORIAL_PAUSE, true);
    Countdown::PauseAll(Tag::GAMEPLAY);
    // The countdown changes to GAMEPLAY, which is itself paused, so it still stands at 10 three
    // seconds later.
    Countdown::AddPausingTag(Tag::CLOCK_TUTORIAL_PAUSE, false, Tag::GAMEPLAY);
    RunFor(3);
    EXPECT_EQ(countdown->Tag(), Tag::GAMEPLAY);
    EXPECT_EQ(countdown->Current, 10);

    // The count value, used as a tag, means all tags. It also lifts the pause on GAMEPLAY, or the
    // next countdown would not finish.
    Countdown::StopAll(Tag::COUNTDOWN_TAG_COUNT);
    StartFrom(1);
    RunFor(1.2f);
    EXPECT_EQ(finished, 1);
}

TEST_F(CountdownTest, ItsOwnCallbacksMayStopAndRestartIt) {
    // The first report comes from inside Start, so the countdown is stopped before Start returns,
    // and a stop doesn't call the end callback.
    countdown->Start(Tag::NONE, 5, 0, -1, 1, [&](int) { countdown->Stop(); }, [] { FAIL(); });
    EXPECT_FALSE(countdown->IsCountdowning());
    countdown->Start(
        Tag::NONE, 1, 0, -1, 1, [](int) {},
        [&] {
            countdown->Stop();
            StartFrom(2);
        });
    RunFor(7);
    EXPECT_EQ(seen, (Values{2, 1, 0}));
}

TEST_F(CountdownTest, OutlivesItsRunnerAsRunningUntilStopped) {
    StartFrom(3);
    DestroyNow(runner->node());
    RunFor(5);
    EXPECT_EQ(seen, Values{3});
    // Without its runner the countdown no longer advances but still counts as running, so a new
    // start is refused until Stop is called.
    EXPECT_TRUE(countdown->IsCountdowning());
    StartFrom(3);
    EXPECT_TRUE(WasLogged("You must stop previous coutdown to start the new one! "));
    Countdown::PauseAll(Tag::GAMEPLAY);
    countdown->Stop();
    EXPECT_FALSE(countdown->IsCountdowning());

    // The fixture held the only owning pointer, so the weak reference is empty once the exchanged
    // one is gone; the static calls must cope with that.
    const Ref<Countdown> watched = std::exchange(countdown, nullptr);
    EXPECT_FALSE(watched);
    Countdown::StopAll(Tag::COUNTDOWN_TAG_COUNT);
    EXPECT_EQ(finished, 0);
}

TEST(CallInterval, RetriesAnEarlyCallAndDoesNotCountADeclinedOne) {
    int runs = 0;
    CallInterval throttle(2, TWEEN_TAG::GAMEPLAY, [&] { return ++runs > 1; });
    RunFor(3);
    // 0 means the action ran and declined, which starts no interval, so the next call runs at once
    // and gives -1 for accepted. A call that comes too early returns the seconds since then, 0.5,
    // and is made up for once the 2 s are over.
    EXPECT_EQ(throttle.Call(), 0);
    EXPECT_EQ(throttle.Call(), -1);
    RunFor(0.5f);
    EXPECT_NEAR(throttle.Call(), 0.5f, 0.05f);
    RunFor(1.3f);
    EXPECT_EQ(runs, 2);
    RunFor(5);
    EXPECT_EQ(runs, 3);
}

}  // namespace
