#pragma once

#include "foundation/time/time_convert.h"

// What the countdown labels share.
namespace Qavi::Tools {

using Qavi::Utilities::TimeType;

// Seconds split for a label, each part cut toward zero.
struct TimeLeft {
    TimeLeft() = default;
    explicit TimeLeft(double totalSeconds);

    // "05:03:09", without the days.
    std::string ClockText() const;

    int day = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

// Seconds in a unit; 1 for anything below a second.
float GetTimeFactor(TimeType type);

// End moments are kept in the preferences as local times, to the second.
void StoreEndMoment(std::string_view key, double secondsFromNow);
// Negative while the end is still to come. Throws when no moment is stored.
TimeSpan SinceEndMoment(std::string_view key);

}  // namespace Qavi::Tools
