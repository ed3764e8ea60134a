/*
 * Turns a number of seconds left into short countdown texts. `GetTimeString` shows the two largest
 * units, `GetTimerHeart` changes only its form below an hour, and the two event functions share
 * the format of the map's buttons.
 */
#include "data/rules/count_down_time_util.h"

#include "data/rules/game_utils.h"
#include "foundation/countdowns/time_left.h"
#include "foundation/time/time_units.h"

namespace Qavi::Tools::CountDownTimeUtil {

std::string GetTimeString(int seconds) {
    // A countdown that has run out, or gone below zero, stays at zero and shows no minus sign.
    if (seconds <= 0) return Format("00{}00{}", TimeUnits::Minute(), TimeUnits::Second());
    const TimeLeft left(seconds);
    // 90000 seconds are 1 day and 1 hour; minutes and seconds are dropped, not rounded.
    if (left.day > 0) return Format("{:02}{}:{:02}{}", left.day, TimeUnits::Day(), left.hours, TimeUnits::Hour());
    if (left.hours > 0) return Format("{:02}{}:{:02}", left.hours, TimeUnits::Hour(), left.minutes);
    if (left.minutes > 0) return Format("{:02}{}:{:02}", left.minutes, TimeUnits::Minute(), left.seconds);
    return Format("{:02}{}", seconds, TimeUnits::Second());
}

std::string GetTimerHeart(int seconds) {
    // Only 1 to 3599 go on to the plain form below: 754 gives "12:34".
    if (seconds <= 0 || seconds >= 3600) return GetTimeString(seconds);
    return Format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string GetTimeEvent(int seconds) {
    return GetTimeEvent2(seconds);
}

std::string GetTimeEvent2(int seconds) {
    return GameUtils::GetTimeStringMapBtn(seconds);
}

}  // namespace Qavi::Tools::CountDownTimeUtil
