#include "foundation/countdowns/time_left.h"

namespace Qavi::Tools {

TimeLeft::TimeLeft(double totalSeconds) {
    // A long last frame can take a countdown below zero, which no label should show.
    const auto whole = static_cast<std::int64_t>(std::max(totalSeconds, 0.0));
    day = static_cast<int>(whole / 86'400);
    hours = static_cast<int>(whole / 3600 % 24);
    minutes = static_cast<int>(whole / 60 % 60);
    seconds = static_cast<int>(whole % 60);
}

std::string TimeLeft::ClockText() const {
    return Format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

float GetTimeFactor(TimeType type) {
    // Unlike in TimeConvert, a year is never a leap year here.
    if (type == TimeType::Year) return 31'536'000;
    return std::max(1.f, static_cast<float>(Qavi::Utilities::TimeConvert::Convert(1, type, TimeType::Seconds)));
}

void StoreEndMoment(std::string_view key, double secondsFromNow) {
    Prefs::SetString(key, DateTime::Now().AddSeconds(secondsFromNow).ToString());
}

TimeSpan SinceEndMoment(std::string_view key) {
    return DateTime::Now() - DateTime::Parse(Prefs::GetString(key));
}

}  // namespace Qavi::Tools
