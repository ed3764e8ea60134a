#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
    static constexpr int64_t kTicksPerMinute = kTicksPerSecond * 60;
    static constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
    static constexpr int64_t kTicksPerDay = kTicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks_(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    // These round to the nearest millisecond, and saturate at ten thousand years.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }

    constexpr int64_t Ticks() const { return ticks_; }

    // The parts of the span, each cut toward zero and carrying its sign.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }
    // TotalSeconds cut toward zero and held within the range of an int.
    int WholeSeconds() const;
    constexpr TimeSpan Abs() const { return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_); }

    // [-][d.]hh:mm:ss[.fffffff], and back.
    std::string ToString() const;
    static std::optional<TimeSpan> TryParse(std::string_view text);
    // Throws std::invalid_argument.
    static TimeSpan Parse(std::string_view text);

    // As a reflected field.
    static TimeSpan FromText(std::string_view text) { return Parse(text); }
    std::string ToText() const { return ToString(); }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_ = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// Which clock a DateTime was read from. It steers the zone conversions only: comparing and subtracting ignore it.
enum class DateTimeKind : uint8_t { Unspecified, Utc, Local };

// A calendar date and time in ticks of 100 ns since the start of the year 1. The default value is the earliest one.
// Arithmetic saturates at MinValue and MaxValue. As a JSON field it is ISO 8601 text.
class DateTime {
public:
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : ticks_(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)), kind_(kind) {}
    // Throws std::out_of_range for a moment that the calendar does not have.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
    static constexpr DateTime UnixEpoch() { return DateTime(kUnixEpochTicks, DateTimeKind::Utc); }
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    constexpr engine::DayOfWeek DayOfWeek() const {
        return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);
    }
    int IsoWeek() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }
    // The midnight that began this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    [[nodiscard]] DateTime AddMilliseconds(double value) const { return *this + TimeSpan::FromMilliseconds(value); }
    [[nodiscard]] DateTime AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
    [[nodiscard]] DateTime AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
    [[nodiscard]] DateTime AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
    [[nodiscard]] DateTime AddDays(double value) const { return *this + TimeSpan::FromDays(value); }
    // A day that the new month lacks becomes its last one.
    [[nodiscard]] DateTime AddMonths(int months) const;
    [[nodiscard]] DateTime AddYears(int years) const { return AddMonths(years * 12); }

    // A value of unspecified kind counts as UTC for the first and as local for the second.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    // The results are UTC; the other direction goes through ToUniversalTime.
    static DateTime FromUnixSeconds(int64_t seconds);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    int64_t ToUnixSeconds() const;
    int64_t ToUnixMilliseconds() const;

    // Two bits of kind above the ticks. A local time is stored as its UTC instant, so it survives a change of zone.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t binary);

    // A pattern is made of yyyy yy, M MM MMM MMMM, d dd ddd dddd, H HH h hh, m mm, s ss, f to fffffff and tt; anything
    // else, and whatever stands in single quotes or after a backslash, is literal. Names are English.
    std::string ToString(std::string_view pattern) const;
    // "MM/dd/yyyy HH:mm:ss" and "MM/dd/yyyy": the default forms, the same on every device.
    std::string ToString() const;
    std::string ToShortDateString() const;
    // 2024-03-05T07:08:09, then the fraction if there is one, then Z for UTC or the offset for a local time.
    std::string ToIsoString() const;

    // The whole text must match the pattern.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    // Reads year-first and month-first dates, with or without a time, a fraction, AM or PM, and a zone. A text that
    // names a zone gives a local time.
    static std::optional<DateTime> TryParse(std::string_view text);
    // As TryParse, but a text that ends in Z stays UTC: the inverse of ToIsoString.
    static std::optional<DateTime> TryParseIso(std::string_view text);
    // These throw std::invalid_argument.
    static DateTime ParseExact(std::string_view text, std::string_view pattern);
    static DateTime Parse(std::string_view text);

    // As a reflected field.
    static DateTime FromText(std::string_view text);
    std::string ToText() const { return ToIsoString(); }

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks(), kind_); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
