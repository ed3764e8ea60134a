/*
 * Measures real time since the action last succeeded, and either runs it or books a retry for the
 * rest of the interval.
 */
#include "foundation/countdowns/call_interval.h"

#include "engine/anim/tween.h"

CallInterval::CallInterval(float interval, TWEEN_TAG::Value tag, BoolAction action)
    : action_(std::move(action)), tag_(tag) {
    if (!action_) throw Error("The action is null!");
    SetInterval(interval);
}

void CallInterval::SetInterval(float interval) {
    if (interval <= 0) {
        // The earlier interval stays in force, 1 s if the constructor was given the bad value.
        Log::Error(Format("The interval wrong: {}", interval));
        return;
    }
    interval_ = interval;
}

float CallInterval::Call() {
    const auto elapsed = static_cast<float>(Clock::RealTime() - last_);
    if (elapsed < interval_) {
        // Called 0.3 s into an interval of 1 s, the retry waits 0.7 s.
        Tween::Delay(interval_ - elapsed, [this] { Call(); }).SetTarget(this).SetTag(tag_);
        return elapsed;
    }
    if (!action_()) return 0;
    last_ = Clock::RealTime();
    return -1;
}
