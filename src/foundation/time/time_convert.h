#pragma once

#include "engine/engine.h"

namespace Qavi::Utilities {

ENUM(TimeType, None, Year, Month, Week, Day, Hours, Minutes, Seconds, Miniseconds);

// Units of time. A month is 30 days and 4 weeks; a year is 12 months, 52 weeks and as many days as this one has.
namespace TimeConvert {

int DayOnYear();
// -1 when either is no unit.
double Convert(double time, TimeType type, TimeType convertType);
// `time` in the named unit, in `convertType`; -1 when that is no unit.
double TimeYearConvert(double time, TimeType convertType);
double TimeMonthConvert(double time, TimeType convertType);
double TimeWeekConvert(double time, TimeType convertType);
double TimeDayConvert(double time, TimeType convertType);
double TimeHoursConvert(double time, TimeType convertType);
double TimeMinutesConvert(double time, TimeType convertType);
double TimeSecondsConvert(double time, TimeType convertType);
double TimeMinisecondsConvert(double time, TimeType convertType);
// Noon of that day of this week, or with `startDay` noon of the day before. Sunday ends the week.
DateTime GetDayOnWeek(DayOfWeek dayOfWeek, bool startDay);
// In milliseconds.
std::int64_t ConvertToUnixTime(DateTime time);
DateTime ConvertFromUnixTime(std::int64_t time);
// "1d 2h 5m", without the parts that are zero.
std::string MinutesConvertDateTimeString(double minutes);

}  // namespace TimeConvert
}  // namespace Qavi::Utilities
