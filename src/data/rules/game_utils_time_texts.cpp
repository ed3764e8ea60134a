/*
 * Turns seconds or time spans into countdown and "time ago" texts. The two-unit functions choose a
 * form by size and pass it through GetTimeString to FillTime, which fills the placeholders from
 * days down to seconds. Map buttons reach FillTime with their own rule for zeros. TimeAgo and
 * TimeAgo2 share Ago and differ only in the clock.
 */
#include "data/rules/game_utils.h"
#include "foundation/time/time_units.h"
#include "foundation/time/time_utils.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
// Countdowns stay in hours through the first hour of a second day.
constexpr int kDaysShownFrom = kDay + kHour;

// Map buttons are narrow, so next to days they do without leading zeros.
enum class Zeros { Full, MapButton };

// Fills "%xx" or, failing that, "%x", and tells whether there was one.
bool FillUnit(std::string& text, char letter, int value, bool mayPad) {
    const std::string single{'%', letter};
    const std::string doubled = single + letter;
    // The long form is tested first because "%hh" also contains "%h": filling the short one would
    // leave a stray letter behind.
    const bool isDoubled = Strings::Contains(text, doubled);
    if (!isDoubled && !Strings::Contains(text, single)) return false;
    const char* zero = isDoubled && mayPad && value <= 9 ? "0" : "";
    text = Strings::Replace(text, isDoubled ? doubled : single, zero + std::to_string(value));
    return true;
}

// Each unit starts as the whole time and loses its larger part only when the next larger unit had
// a placeholder, so the fills must run from days down. 90061 seconds give "25:01:01" for
// "%hh:%mm:%ss", but "01 01" for "%dd %hh".
std::string FillTime(std::string_view format, int seconds, Zeros zeros) {
    const int days = seconds / kDay;
    int hours = seconds / kHour;
    int minutes = seconds / kMinute;
    int milliseconds = seconds * 1000;

    std::string text(format);
    if (FillUnit(text, 'd', days, zeros == Zeros::Full)) hours %= 24;
    // On a map button hours keep their leading zero only while there is no full day: 3725 seconds
    // give "01:02:05", but 100000 seconds in the days form show 1 and 3.
    if (FillUnit(text, 'h', hours, zeros == Zeros::Full || days == 0)) minutes %= 60;
    if (FillUnit(text, 'm', minutes, true)) seconds %= 60;
    if (FillUnit(text, 's', seconds, true)) milliseconds %= 1000;
    return Strings::Replace(text, "%ms", std::to_string(milliseconds));
}

// The placeholders of the two-unit forms, each followed by its unit's letter in the player's language.
struct TwoUnitFormats {
    std::string days;
    std::string hours;
    std::string minutes;
    std::string seconds;
};

TwoUnitFormats PlainFormats() {
    const std::string d = TimeUnits::Day(), h = TimeUnits::Hour(), m = TimeUnits::Minute(), s = TimeUnits::Second();
    return {"%dd" + d + " %hh" + h, "%hh" + h + " %mm" + m, "%mm" + m + " %ss" + s, "%ss" + s};
}

TwoUnitFormats DottedFormats() {
    const std::string d = TimeUnits::Day(), h = TimeUnits::Hour(), m = TimeUnits::Minute(), s = TimeUnits::Second();
    return {"%dd" + d + ". %hh" + h + ".", "%hh" + h + ". %mm" + m + ".", "%mm" + m + ". %ss" + s + ". ", "%ss" + s};
}

// Shows the largest unit and the one below it: 3725 seconds give hours 01 and minutes 02, and the
// 5 seconds are dropped. Without showDays, anything below one second gives an empty text.
std::string TwoUnits(const TwoUnitFormats& formats, int seconds, bool showDays) {
    if (showDays) return GameUtils::GetTimeString(formats.days, seconds);
    if (seconds >= kHour) return GameUtils::GetTimeString(formats.hours, seconds);
    if (seconds >= kMinute) return GameUtils::GetTimeString(formats.minutes, seconds);
    return seconds >= 1 ? GameUtils::GetTimeString(formats.seconds, seconds) : "";
}

std::string Counted(const char* term, int count) {
    return Terms::Translate(term, {{"NUM", std::to_string(count)}});
}

// The totals choose the branch and the whole parts supply the number. Months count as 30 days and
// years as 365, so 100 days read as 3 months and 800 as 2 years. A time ahead of the clock lands
// in the first branch, where negative seconds show as 1.
std::string Ago(TimeSpan span) {
    const int days = span.Days();
    if (span.TotalSeconds() <= 60) return Counted("time_ago_seconds", span.Seconds() < 0 ? 1 : span.Seconds());
    if (span.TotalMinutes() <= 60)
        return span.Minutes() < 2 ? Terms::Translate("time_ago_a_minute") : Counted("time_ago_minutes", span.Minutes());
    if (span.TotalHours() <= 24)
        return span.Hours() < 2 ? Terms::Translate("time_ago_an_hour") : Counted("time_ago_hours", span.Hours());
    if (span.TotalDays() <= 30)
        return days < 2 ? Terms::Translate("time_ago_yesterday") : Counted("time_ago_days", days);
    if (span.TotalDays() <= 365)
        return days < 31 ? Terms::Translate("time_ago_a_month") : Counted("time_ago_months", days / 30);
    return days < 366 ? Terms::Translate("time_ago_a_year") : Counted("time_ago_years", days / 365);
}

}  // namespace

std::string GameUtils::GetTimeString(std::string_view format, int seconds) {
    return FillTime(format, seconds, Zeros::Full);
}

std::string GameUtils::GetTimeString(int numberSeconds) {
    // A unit of 0 loses its number and letter but not the spaces around it, so 3605 seconds have
    // two spaces between hours and seconds.
    const auto part = [](int value, const std::string& unit) { return value == 0 ? "" : std::to_string(value) + unit; };
    return Format("{} {} {}", part(numberSeconds / kHour, TimeUnits::Hour()),
                  part(numberSeconds % kHour / kMinute, TimeUnits::Minute()),
                  part(numberSeconds % kMinute, TimeUnits::Second()));
}

std::string GameUtils::GetTimeString2(int seconds) {
    return TwoUnits(PlainFormats(), seconds, seconds >= kDaysShownFrom);
}

// Days start just above 24 hours here, not at the 25 hours of GetTimeString2; exactly 24 hours
// still read as hours.
std::string GameUtils::GetTimeStringByTimeSpan(TimeSpan span) {
    return TwoUnits(PlainFormats(), span.WholeSeconds(), span.TotalHours() > 24);
}

std::string GameUtils::GetTimeStringByTimeSpan2(TimeSpan span) {
    return TwoUnits(DottedFormats(), span.WholeSeconds(), span.TotalHours() > 24);
}

std::string GameUtils::GetTimeStringMapBtn(int seconds) {
    if (seconds <= 0) return {};
    return GetTimeStringMapBtn(seconds >= kDaysShownFrom ? PlainFormats().days : "%hh:%mm:%ss", seconds);
}

std::string GameUtils::GetTimeStringMapBtn(std::string_view format, int seconds) {
    return FillTime(format, seconds, Zeros::MapButton);
}

std::string GameUtils::TimeAgo(DateTime time) {
    return Ago(DateTime::Now() - time);
}

// Measures against StableServerTime where TimeAgo uses DateTime::Now, so the given time must come
// from the matching clock.
std::string GameUtils::TimeAgo2(DateTime time) {
    return Ago(TimeUtils::StableServerTime() - time);
}
