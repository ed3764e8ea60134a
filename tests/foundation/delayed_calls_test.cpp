/*
 * Drives delayed calls and timers through simulated time and checks which callbacks have run. A
 * test attaches a component to a fresh node or starts a timer, advances with RunFor or RunFrames,
 * then compares counters, or a string to which the callbacks append their marks. A time scale of
 * zero tells waits in real time from waits in game time.
 */
#include <thread>

#include "engine/scene/lifecycle.h"
#include "foundation/routines/main_thread_invoke.h"
#include "foundation/routines/mono_extensions.h"
#include "foundation/routines/mono_manager.h"
#include "foundation/routines/time_to_live.h"
#include "foundation/timers/timer.h"
#include "harness/engine_test.h"

namespace {

template <class T>
Ref<T> Add() {
    return Node::Create("host")->AddComponent<T>();
}

TEST(MonoExtensions, CallsRunInRealTimeUntilTheOwnerIsHidden) {
    Clock::SetTimeScale(0);
    const Ref<Component> owner = Add<TimeToLive>();
    int once = 0;
    int ticks = 0;
    MonoExtensions::InvokeSafe(owner, [&] { ++once; }, 1);
    // A first wait of 0 and then 1 second puts calls near 0, 1 and 2 seconds, so 2.5 seconds give
    // three. Hiding the owner ends the series, and showing it again does not revive it.
    MonoExtensions::InvokeRepeatingSafe(owner, [&] { ++ticks; }, WaitRealSeconds(0), WaitRealSeconds(1));
    EXPECT_EQ(ticks, 0);
    RunFor(2.5f);
    owner->SetActive(false);
    owner->SetActive(true);
    RunFor(3);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(ticks, 3);
}

TEST(MonoManager, PublishesEachPauseOnce) {
    Add<MonoManager>();
    RunFrames();
    std::string heard;
    MonoManager::DoOnPause.Add(MonoManager::Instance(), [&](bool paused) { heard += paused ? "pause " : "resume"; });
    Lifecycle::SetFocus(false);
    Lifecycle::SetPaused(true);
    Lifecycle::SetPaused(false);
    Lifecycle::SetFocus(true);
    EXPECT_EQ(heard, "pause resume");
}

TEST(MainThreadInvoke, DrainsOnTheMainThreadWithinOneFrame) {
    Add<MainThreadInvoke>();
    std::thread::id ranOn;
    const auto note = [&] { ranOn = std::this_thread::get_id(); };
    // The queued call itself enqueues `note`, so one frame must also drain what is added while
    // draining. The join makes sure the outer call is queued before that frame.
    std::thread([&] { MainThreadInvoke::Enqueue([&] { MainThreadInvoke::Enqueue(note); }); }).join();
    RunFrames();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(TimeToLive, CallsBackOnceAndKeepsItsSettingsOnARestart) {
    const Ref<TimeToLive> effect = Add<TimeToLive>();
    int completed = 0;
    effect->Init(1, [&] { ++completed; }, 1);
    RunFor(0.8f);
    // A restart begins the wait anew but keeps the earlier duration and callback: nothing has
    // completed 0.8 seconds later, and at 1.2 the first callback runs.
    effect->Init(0, nullptr, -1);
    RunFor(0.8f);
    EXPECT_EQ(completed, 0);
    RunFor(0.4f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(effect);
}

TEST(Timer, RunsInGameTimeAndALoopCanStopItself) {
    std::string heard;
    Timer loop;
    loop = Timer::Start(
        0.4f,
        [&] {
            // The marks come at 0.4 (l), 0.8 (l), 1 (o) and 1.2 (l); the fourth makes the size 4,
            // and the loop stops from inside its own callback.
            if ((heard += 'l').size() > 3) loop.Stop();
        },
        true);
    const Timer once = Timer::Start(1, [&] { heard += 'o'; });
    Timer::Start(1, [] { FAIL(); }).Stop();
    Clock::SetTimeScale(0);
    RunFor(2);
    EXPECT_TRUE(once.IsActive());
    Clock::SetTimeScale(1);
    RunFor(3);
    EXPECT_EQ(heard, "llol");
    EXPECT_FALSE(once.IsActive());
}

TEST(Timer, NeitherAnEmptyLoopNorANextFrameTimerRunsTwiceInAFrame) {
    int loops = 0;
    int followers = 0;
    Timer::Start(0, [&] { ++loops; }, true);
    Timer::Start(0, [&] { Timer::StartNextFrame([&] { ++followers; }); });
    RunFrames();
    EXPECT_EQ(std::pair(loops, followers), std::pair(1, 0));
    RunFrames();
    EXPECT_EQ(std::pair(loops, followers), std::pair(2, 1));
}

}  // namespace
