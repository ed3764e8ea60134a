/*
 * Times named spans with one stopwatch per key and stamps each line from a stopwatch that runs
 * from construction. Start adds a watch to the map, and End reads it, removes it and returns the
 * milliseconds. Start, End and LogWithSinceTime all go through TimeSinceStartup, so they share
 * prevTime and each moves it on.
 */
#include "foundation/diagnostics/time_measure.h"

namespace {

int64_t Milliseconds(const ::Stopwatch& watch) {
    // The cast drops the fraction: 1.2345 seconds gives 1234 ms.
    return static_cast<int64_t>(watch.Seconds() * 1000);
}

}  // namespace

TimeMeasure::TimeMeasure() {
    globalWatch.SetRunning(true);
}

std::string TimeMeasure::Initialize() {
    return LogWithSinceTime("Initialize");
}

int64_t TimeMeasure::GlobalMilliseconds() const {
    return Milliseconds(globalWatch);
}

std::string TimeMeasure::LogWithSinceTime(const std::string& message) {
    std::string line = Format("{} at {}ms TimeSinceStartup={}", message, GlobalMilliseconds(), TimeSinceStartup());
    Log(line);
    return line;
}

void TimeMeasure::Start(const std::string& key) {
    if (watches.contains(key)) {
        Log(key + " is exist");
        return;
    }
    watches[key].SetRunning(true);
    Log(Format("{} (START) at {} TimeSinceStartup={}", key, GlobalMilliseconds(), TimeSinceStartup()));
}

int64_t TimeMeasure::End(const std::string& key, const std::string& extend) {
    const auto found = watches.find(key);
    if (found == watches.end()) return 0;
    const int64_t elapsed = Milliseconds(found->second);
    // The elapsed time is read first because erasing ends the watch. With the key gone, Start
    // accepts it again.
    watches.erase(found);
    Log(Format("{} (END) duration=({} ms) {} at {} TimeSinceStartup={}", key, elapsed, extend, GlobalMilliseconds(),
               TimeSinceStartup()));
    return elapsed;
}

std::string TimeMeasure::TimeSinceStartup() {
    const auto now = static_cast<float>(Clock::RealTime());
    std::string stamp = Format("({:.2f}s) - ({:.2f}s)", now, now - prevTime);
    // Calling this for a stamp changes the next one, even though Log writes nothing.
    prevTime = now;
    return stamp;
}

// The lines are for a developer's build; the shipped one keeps them to itself.
void TimeMeasure::Log(const std::string&) const {}
