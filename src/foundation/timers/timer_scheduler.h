#pragma once

#include "foundation/containers/priority_queue.h"
#include "foundation/timers/timer.h"

// Runs one-shot and looping timers in game time, and sleeps while it has none.
class TimerScheduler : public Component {
    COMPONENT(TimerScheduler, Component);

    // Made on first use. Empty once the app is quitting.
    static Ref<TimerScheduler> Instance();

    // A deferred timer begins to count only after the running update, or the next one, is over.
    Timer StartTimer(float seconds, Action callback, bool loop, bool deferred);
    void StopTimer(Timer timer);
    bool IsTimerActive(Timer timer) const;

    // Timers are ordered by whole milliseconds of game time.
    static std::int64_t GetKeyTime(double seconds);
    static bool HasKeyTimePassed(std::int64_t keyTime);

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    struct TimerData {
        Action Callback;
        float Duration;
        bool Loop;
        int Id;
    };

    void Schedule(const TimerData& data);

    PriorityQueue<std::int64_t, TimerData> timers_;
    std::vector<TimerData> deferredTimers_;
    // The key time of each queued timer, by its id.
    std::map<int, std::int64_t> activeTimers_;
    int nextTimerId_ = 1;
};
