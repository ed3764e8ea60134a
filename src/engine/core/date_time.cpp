/*
 * Turns the tick counts of TimeSpan and DateTime into calendar fields and back, with std::chrono
 * doing the calendar work on whole days. Zone conversions shift a value by the offset that Clock
 * reports at the moment of the call, and the Unix counts pass through them to reach UTC.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/core/clock.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kUnixEpochDay = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;
constexpr int64_t kMaxMilliseconds = DateTime::kMaxTicks / TimeSpan::kTicksPerMillisecond;
constexpr int kKindShift = 62;
// kMaxTicks is below 2^62, so a tick count leaves the top two bits free for the kind.
constexpr int64_t kTicksMask = (int64_t{1} << kKindShift) - 1;

chrono::year_month_day CalendarDate(DateTime time) {
    return chrono::sys_days(chrono::days(time.Ticks() / TimeSpan::kTicksPerDay - kUnixEpochDay));
}

// No date goes in, so a summer and a winter date are shifted by the same offset.
TimeSpan ZoneOffset() {
    return TimeSpan(Clock::LocalOffsetTicks());
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // clamp would let a NaN through, and llround has no defined result for one.
    if (std::isnan(milliseconds)) return {};
    const double limit = kMaxMilliseconds;
    return TimeSpan(std::llround(std::clamp(milliseconds, -limit, limit)) * kTicksPerMillisecond);
}

int TimeSpan::WholeSeconds() const {
    return static_cast<int>(std::clamp<int64_t>(ticks_ / kTicksPerSecond, INT32_MIN, INT32_MAX));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
    const bool validTime = hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
    // DaysInMonth throws the same exception type for a bad month, so the month needs no test here.
    if (year < 1 || year > 9999 || day < 1 || day > DaysInMonth(year, month) || !validTime) {
        throw std::out_of_range("The calendar has no such date or time");
    }
    const chrono::sys_days date = chrono::year(year) / month / day;
    ticks_ = TimeSpan(static_cast<int>(date.time_since_epoch().count() + kUnixEpochDay), hour, minute, second).Ticks();
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return DateTime(Clock::UtcTicks(), DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) {
    return chrono::year(year).is_leap();
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("The calendar has no such month");
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::IsoWeek() const {
    // A week belongs to the year that holds its Thursday.
    const int daysSinceMonday = (static_cast<int>(DayOfWeek()) + 6) % 7;
    // Friday 2021-01-01 is 4 days past Monday, so it moves by -1 to Thursday 2020-12-31, day 366:
    // 365 / 7 + 1 gives week 53.
    return (AddDays(3 - daysSinceMonday).DayOfYear() - 1) / 7 + 1;
}

DateTime DateTime::AddMonths(int months) const {
    // Months counted from year 0, with January as 0. January 31, 2024 plus one month gives 24289,
    // which is year 2024 and month 2, and the day drops to 29.
    const int64_t index = int64_t{Year()} * 12 + Month() - 1 + months;
    if (index < 12) return MinValue();
    if (index / 12 > 9999) return MaxValue();
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(kind_) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return (*this + ZoneOffset()).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return (*this - ZoneOffset()).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

int64_t DateTime::ToUnixSeconds() const {
    // Ticks are not negative, so dividing before subtracting rounds down even before 1970: half a
    // second before the epoch gives -1, not 0.
    return ToUniversalTime().ticks_ / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

int64_t DateTime::ToUnixMilliseconds() const {
    return ToUniversalTime().ticks_ / TimeSpan::kTicksPerMillisecond - kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
}

int64_t DateTime::ToBinary() const {
    // Local has the value 2 and sets the top bit, so a stored local time is a negative number.
    const int64_t ticks = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    return static_cast<int64_t>(static_cast<uint64_t>(kind_) << kKindShift) | ticks;
}

DateTime DateTime::FromBinary(int64_t binary) {
    const uint64_t kind = static_cast<uint64_t>(binary) >> kKindShift;
    // Without kind bits the number is a plain tick count, and the constructor clamps it to the
    // calendar's range.
    if (kind == 0) return DateTime(binary);
    const DateTime utc(binary & kTicksMask, DateTimeKind::Utc);
    return kind == static_cast<uint64_t>(DateTimeKind::Utc) ? utc : utc.ToLocalTime();
}

}  // namespace engine
