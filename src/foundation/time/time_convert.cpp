/*
 * Converts amounts of time through a table of milliseconds per unit, and adds a few helpers for
 * dates and short texts. Convert picks the function of the source unit, and each of those hands
 * over to From, which multiplies towards smaller units and divides towards larger ones. The order
 * of TimeType carries the logic, since it serves as range check, table index and size comparison.
 * A year's length follows the current UTC year, so results that involve years and days can change
 * with it.
 */
#include "foundation/time/time_convert.h"

#include "foundation/time/time_units.h"

namespace Qavi::Utilities::TimeConvert {
namespace {

bool IsUnit(TimeType type) {
    return type >= TimeType::Year && type <= TimeType::Miniseconds;
}

double MillisecondsIn(TimeType unit) {
    constexpr double kDay = 86'400'000;
    // Indexed by the enum's value, so the entries must stay in the order of TimeType. The leading
    // 0 fills the place of None, which the callers keep out.
    const double byUnit[] = {0, DayOnYear() * kDay, 30 * kDay, 7 * kDay, kDay, 3'600'000, 60'000, 1000, 1};
    return byUnit[static_cast<int>(unit)];
}

// Years, months and weeks hold whole numbers of each other.
double UnitsIn(TimeType larger, TimeType smaller) {
    // In a 365-day year, 365 / 30 = 12.17 becomes 12 months and 365 / 7 = 52.14 becomes 52 weeks.
    // Ratios to days and smaller units are whole already and need no rounding.
    const double units = MillisecondsIn(larger) / MillisecondsIn(smaller);
    return smaller <= TimeType::Week ? std::floor(units) : units;
}

double From(TimeType type, double time, TimeType convertType) {
    if (!IsUnit(convertType)) return -1;
    // Both directions use the same ratio, so 2 years give 24 months and 24 months give 2 years. A
    // detour through a third unit may differ: 12 months are 360 days, a year is 365 or 366.
    return type <= convertType ? time * UnitsIn(type, convertType) : time / UnitsIn(convertType, type);
}

}  // namespace

int DayOnYear() {
    return DateTime::IsLeapYear(DateTime::UtcNow().Year()) ? 366 : 365;
}

double TimeYearConvert(double time, TimeType convertType) {
    return From(TimeType::Year, time, convertType);
}

double TimeMonthConvert(double time, TimeType convertType) {
    return From(TimeType::Month, time, convertType);
}

double TimeWeekConvert(double time, TimeType convertType) {
    return From(TimeType::Week, time, convertType);
}

double TimeDayConvert(double time, TimeType convertType) {
    return From(TimeType::Day, time, convertType);
}

double TimeHoursConvert(double time, TimeType convertType) {
    return From(TimeType::Hours, time, convertType);
}

double TimeMinutesConvert(double time, TimeType convertType) {
    return From(TimeType::Minutes, time, convertType);
}

double TimeSecondsConvert(double time, TimeType convertType) {
    return From(TimeType::Seconds, time, convertType);
}

double TimeMinisecondsConvert(double time, TimeType convertType) {
    return From(TimeType::Miniseconds, time, convertType);
}

double Convert(double time, TimeType type, TimeType convertType) {
    switch (type) {
        case TimeType::Year:
            return TimeYearConvert(time, convertType);
        case TimeType::Month:
            return TimeMonthConvert(time, convertType);
        case TimeType::Week:
            return TimeWeekConvert(time, convertType);
        case TimeType::Day:
            return TimeDayConvert(time, convertType);
        case TimeType::Hours:
            return TimeHoursConvert(time, convertType);
        case TimeType::Minutes:
            return TimeMinutesConvert(time, convertType);
        case TimeType::Seconds:
            return TimeSecondsConvert(time, convertType);
        case TimeType::Miniseconds:
            return TimeMinisecondsConvert(time, convertType);
        default:
            return -1;
    }
}

DateTime GetDayOnWeek(DayOfWeek dayOfWeek, bool startDay) {
    const DateTime today = DateTime::Today();
    const int wanted = dayOfWeek == DayOfWeek::Sunday ? 7 : static_cast<int>(dayOfWeek);
    return today.AddDays(wanted - static_cast<int>(today.DayOfWeek())).AddHours(startDay ? -12 : 12);
}

std::int64_t ConvertToUnixTime(DateTime time) {
    return time.ToUnixMilliseconds();
}

DateTime ConvertFromUnixTime(std::int64_t time) {
    // The stamp counts from the UTC epoch, but the result is in the device's time zone.
    return DateTime::FromUnixMilliseconds(time).ToLocalTime();
}

std::string MinutesConvertDateTimeString(double minutes) {
    // Drops the fraction: 1565.9 counts as 1565, which makes 1 day, 2 hours and 5 minutes.
    const int whole = TruncateToInt(minutes);
    std::string text;
    if (const int days = whole / 1440; days > 0) text += Format("{}{}", days, TimeUnits::Day());
    if (const int hours = whole / 60 % 24; hours > 0) text += Format(" {}{}", hours, TimeUnits::Hour());
    if (const int rest = whole % 60; rest > 0) text += Format(" {}{}", rest, TimeUnits::Minute());
    // Hours and minutes bring a leading space, which has to go when no larger part precedes them.
    // Less than one minute gives an empty text.
    return Strings::Trim(text);
}

}  // namespace Qavi::Utilities::TimeConvert
