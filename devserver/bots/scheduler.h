#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace devserver {

/// Work on the server's clock: the bots' turns and any schedule of a feature. A test that moves the clock makes the
/// due turns run at the next request or tick. After a long jump a task catches up a few turns, not every one missed.
class Scheduler {
public:
    using Task = std::function<void()>;

    /// Runs the task every so many seconds of the server's clock, the first time after `firstAfter` seconds.
    void Every(std::string name, double seconds, Task task, double firstAfter = -1);
    /// Runs what is due. Each task is guarded: one that throws is logged and tried again at its next turn.
    void RunDue();
    /// Seconds since the epoch on the server's clock.
    static double Now();

private:
    struct Entry {
        std::string name;
        double period;
        double next;
        Task task;
    };

    std::vector<Entry> entries_;
};

}  // namespace devserver
