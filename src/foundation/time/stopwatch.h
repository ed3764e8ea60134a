#pragma once

#include "engine/core/clock.h"

// Adds up the real time that passes while it runs.
class Stopwatch {
public:
    double Seconds() const { return banked_ + (running_ ? engine::Clock::RealTime() - since_ : 0); }

    void SetRunning(bool running) {
        banked_ = Seconds();
        since_ = engine::Clock::RealTime();
        running_ = running;
    }

    // Back to zero, running or not as before.
    void Reset() {
        banked_ = 0;
        since_ = engine::Clock::RealTime();
    }

private:
    double banked_ = 0;
    double since_ = 0;
    bool running_ = false;
};
