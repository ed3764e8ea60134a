/*
 * Keeps two lists of named times behind one mutex: moments, where the first call for a name wins,
 * and sums, where each call adds to the last. Readers get copies, and a fresh-start hook empties
 * both lists.
 */
#include "engine/core/launch_marks.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include "engine/core/fresh_start.h"

namespace engine {
namespace {

std::mutex mutex;
LaunchMarks::Times marks;
LaunchMarks::Times parts;

// Each launch is measured from its own start.
const FreshStart::Hook forgetMarks(
    [] {
        const std::lock_guard lock(mutex);
        marks.clear();
        parts.clear();
    },
    FreshStart::Phase::Engine);

// The caller must hold the mutex, and the pointer is good only until the list next grows or is
// cleared.
std::pair<std::string, double>* Find(LaunchMarks::Times& times, const char* name) {
    const auto found = std::ranges::find(times, name, &std::pair<std::string, double>::first);
    return found == times.end() ? nullptr : &*found;
}

}  // namespace

double LaunchMarks::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void LaunchMarks::Mark(const char* stage) {
    // Read before the lock, so that waiting for another thread is not counted.
    const double now = Now();
    const std::lock_guard lock(mutex);
    if (!Find(marks, stage)) marks.emplace_back(stage, now);
}

void LaunchMarks::Add(const char* part, double seconds) {
    const std::lock_guard lock(mutex);
    if (auto* found = Find(parts, part)) {
        found->second += seconds;
    } else {
        parts.emplace_back(part, seconds);
    }
}

LaunchMarks::Times LaunchMarks::Marks() {
    const std::lock_guard lock(mutex);
    return marks;
}

LaunchMarks::Times LaunchMarks::Parts() {
    const std::lock_guard lock(mutex);
    return parts;
}

}  // namespace engine
