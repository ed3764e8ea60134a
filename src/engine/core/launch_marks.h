#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// When each stage of a launch ended, on the steady clock, so that whoever measures a launch can tell where its time
/// went. Any thread may mark; the marks are few, and each is taken once.
class LaunchMarks {
public:
    using Times = std::vector<std::pair<std::string, double>>;

    /// Notes that `stage` ended now. A stage marked again keeps its first time.
    static void Mark(const char* stage);
    /// Adds to the time of a part that is no one stretch, such as the uploads spread through the first picture.
    static void Add(const char* part, double seconds);
    /// The marks in the order that they were taken, in seconds of the steady clock.
    static Times Marks();
    /// The parts, in seconds.
    static Times Parts();
    static double Now();
};

}  // namespace engine
