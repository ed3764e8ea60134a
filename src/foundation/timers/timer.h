#pragma once

#include "engine/engine.h"

// A handle to a call that the TimerScheduler makes later, in game time.
struct Timer {
    static const Timer Invalid;

    static Timer Start(float seconds, Action callback, bool loop = false);
    static Timer StartNextFrame(Action callback);

    // Also turns this handle into Invalid.
    void Stop();
    bool IsActive() const;

    bool operator==(const Timer&) const = default;

    int Id = 0;
};
