/*
 * Passes starts, stops and queries on to the one TimerScheduler, with an id as the only link
 * between handle and timer. When no scheduler can be had, starting gives Invalid, which counts as
 * inactive.
 */
#include "foundation/timers/timer.h"

#include "foundation/timers/timer_scheduler.h"

const Timer Timer::Invalid;

Timer Timer::Start(float seconds, Action callback, bool loop) {
    const Ref<TimerScheduler> scheduler = TimerScheduler::Instance();
    return scheduler ? scheduler->StartTimer(seconds, callback, loop, false) : Invalid;
}

Timer Timer::StartNextFrame(Action callback) {
    const Ref<TimerScheduler> scheduler = TimerScheduler::Instance();
    // Zero seconds alone could still fire in the current update; deferring holds the call back
    // until the one after.
    return scheduler ? scheduler->StartTimer(0, callback, false, true) : Invalid;
}

void Timer::Stop() {
    // IsActive also proves that the scheduler exists, so Instance needs no second test.
    if (IsActive()) TimerScheduler::Instance()->StopTimer(*this);
    *this = Invalid;
}

bool Timer::IsActive() const {
    // Answered first, so that asking about an empty handle does not create a scheduler.
    if (*this == Invalid) return false;
    const Ref<TimerScheduler> scheduler = TimerScheduler::Instance();
    return scheduler && scheduler->IsTimerActive(*this);
}
