/*
 * Queues timers by the millisecond at which they fall due, and maps each queued id to that key so
 * that it can be found again. Update fires what is due and then schedules the deferred list, where
 * next-frame timers and fired loops wait. The component disables itself once the queue is empty,
 * and StartTimer wakes it.
 */
#include "foundation/timers/timer_scheduler.h"
#include "engine/core/fresh_start.h"

namespace {

Ref<TimerScheduler> instance;
bool applicationIsQuitting = false;
const FreshStart::Keep atLaunch{instance, applicationIsQuitting};

}  // namespace

COMPONENT_FIELDS(TimerScheduler);

Ref<TimerScheduler> TimerScheduler::Instance() {
    // Relies on Awake running within AddComponent, since that is what fills `instance` for the
    // return.
    if (!instance && !applicationIsQuitting) Node::Create("TimerScheduler")->AddComponent<TimerScheduler>();
    return instance;
}

Timer TimerScheduler::StartTimer(float seconds, Action callback, bool loop, bool deferred) {
    const TimerData data{callback, seconds, loop, nextTimerId_++};
    if (deferred) {
        deferredTimers_.push_back(data);
    } else {
        Schedule(data);
    }
    SetEnabled(true);
    return {data.Id};
}

void TimerScheduler::StopTimer(Timer timer) {
    const auto isIt = [timer](const TimerData& data) { return data.Id == timer.Id; };
    // The map supplies the key under which the queue must search; a timer without an entry can
    // only be in the deferred list.
    if (const auto active = activeTimers_.extract(timer.Id)) timers_.RemoveAtPriority(active.mapped(), isIt);
    std::erase_if(deferredTimers_, isIt);
}

bool TimerScheduler::IsTimerActive(Timer timer) const {
    return activeTimers_.contains(timer.Id) ||
           AnyOf(deferredTimers_, [timer](const TimerData& data) { return data.Id == timer.Id; });
}

std::int64_t TimerScheduler::GetKeyTime(double seconds) {
    // Cuts off fractions of a millisecond: 1.2345 seconds become key 1234.
    return static_cast<std::int64_t>(seconds * 1000);
}

bool TimerScheduler::HasKeyTimePassed(std::int64_t keyTime) {
    return GetKeyTime(Clock::Time()) >= keyTime;
}

void TimerScheduler::Schedule(const TimerData& data) {
    const std::int64_t keyTime = GetKeyTime(Clock::Time() + data.Duration);
    timers_.Push(keyTime, data);
    activeTimers_[data.Id] = keyTime;
}

void TimerScheduler::Awake() {
    if (instance) {
        Destroy(node());
        return;
    }
    instance = this;
    Scenes::Persist(node());
}

void TimerScheduler::Update() {
    while (timers_.Count() > 0 && HasKeyTimePassed(timers_.Top().first)) {
        const TimerData due = timers_.Pop().second;
        // Unregistered before its callback runs, so a one-shot already counts as inactive there. A
        // loop is back in the deferred list by then, so its callback can stop it.
        activeTimers_.erase(due.Id);
        // Deferred, so that a loop too short to move its key cannot keep this update from ending.
        if (due.Loop) deferredTimers_.push_back(due);
        due.Callback();
    }
    // The next wait counts from this update, not from the missed key: a 0.5-second loop due at
    // 10.000 but fired at 10.016 comes next at 10.516.
    for (const TimerData& data : std::exchange(deferredTimers_, {})) Schedule(data);
    // Tested only after the deferred timers have joined the queue; sleeping earlier would strand
    // them.
    if (timers_.Count() == 0) SetEnabled(false);
}

void TimerScheduler::OnApplicationQuit() {
    applicationIsQuitting = true;
    instance = nullptr;
    Destroy(node());
}

void TimerScheduler::OnDestroy() {
    // A duplicate that Awake discards is not `instance`, so its end must not block the real
    // scheduler.
    if (instance == this) applicationIsQuitting = true;
}
