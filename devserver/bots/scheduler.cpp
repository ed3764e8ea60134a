/*
 * Keeps repeating tasks with the time each is next due, and runs the due ones, in the order they
 * were added, when RunDue is called.
 */
#include "devserver/bots/scheduler.h"

#include <fmt/core.h>

#include "engine/core/date_time.h"

namespace devserver {
namespace {

constexpr int kMostTurnsAtOnce = 3;

}  // namespace

void Scheduler::Every(std::string name, double seconds, Task task, double firstAfter) {
    // A negative first delay means one full period.
    entries_.push_back({std::move(name), seconds, Now() + (firstAfter < 0 ? seconds : firstAfter), std::move(task)});
}

void Scheduler::RunDue() {
    const double now = Now();
    for (Entry& entry : entries_) {
        if (entry.next > now) continue;
        // With a period of 60, a task due at 100 and run at 400 has missed 6 turns; it runs 3
        // times and is next due at 460, still in step with its old schedule.
        const int missed = static_cast<int>((now - entry.next) / entry.period) + 1;
        for (int turn = 0; turn < std::min(missed, kMostTurnsAtOnce); ++turn) {
            try {
                entry.task();
            } catch (const std::exception& error) {
                fmt::print(stderr, "velmora-devserver: {} failed: {}\n", entry.name, error.what());
            }
        }
        entry.next += missed * entry.period;
    }
}

double Scheduler::Now() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    return static_cast<double>(now.Ticks() - engine::DateTime::kUnixEpochTicks) / engine::TimeSpan::kTicksPerSecond;
}

}  // namespace devserver
