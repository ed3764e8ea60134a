/*
 * Writes and reads TimeSpan and DateTime as text. Tokenize splits a pattern into fields and
 * literals, which FormatField turns into text and ScanField reads back, so both directions share
 * one reading of the pattern. The freer forms skip patterns and go through ScanDate, ScanTime and
 * ScanZoneOffset. Parsing runs a Scanner over the text, collects the numbers in Parts, and checks
 * the ranges once the whole text has matched. The TryParse methods return nothing on bad input,
 * and their throwing counterparts wrap them in OrThrow.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 2> kDayHalves = {"AM", "PM"};
// One tick is 10^-7 of a second, so seven digits write a fraction exactly.
constexpr int kFractionDigits = 7;

// A run of one pattern letter, or (with a width of 0) one literal character.
struct Token {
    char symbol;
    int width;
};

// Quotes and backslashes steer the split and leave no token themselves, except that a backslash at
// the very end stands for itself. An escape is honoured inside quotes too.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'') {
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            tokens.push_back({pattern[++i], 0});
        } else if (quoted || !Strings::Contains("yMdHhmsft", {&c, 1})) {
            tokens.push_back({c, 0});
        } else if (!tokens.empty() && tokens.back().width > 0 && pattern[i - 1] == c) {
            ++tokens.back().width;
        } else {
            tokens.push_back({c, 1});
        }
    }
    return tokens;
}

std::string_view NameAtWidth(std::string_view name, int width) {
    return width == 3 ? name.substr(0, 3) : name;
}

// Expects ticks that are not negative; TimeSpan passes its absolute value. 12 ticks give 0000012.
std::string Fraction(int64_t ticks) {
    return Strings::ZeroPadded(ticks % TimeSpan::kTicksPerSecond, kFractionDigits);
}

std::string FormatField(DateTime time, Token token) {
    const auto number = [&](int value) { return Strings::ZeroPadded(value, token.width); };
    const auto name = [&](std::string_view full) { return std::string(NameAtWidth(full, token.width)); };
    switch (token.symbol) {
        case 'y':
            return number(token.width <= 2 ? time.Year() % 100 : time.Year());
        case 'M':
            return token.width <= 2 ? number(time.Month()) : name(kMonthNames[time.Month() - 1]);
        case 'd':
            return token.width <= 2 ? number(time.Day()) : name(kDayNames[static_cast<int>(time.DayOfWeek())]);
        case 'H':
            return number(time.Hour());
        case 'h':
            // Maps 0 to 12, 12 to 12 and 13 to 1, as a 12-hour clock has no hour 0.
            return number((time.Hour() + 11) % 12 + 1);
        case 'm':
            return number(time.Minute());
        case 's':
            return number(time.Second());
        case 'f':
            // Cuts the digits and does not round, so a time is not shown as later than it is.
            return Fraction(time.Ticks()).substr(0, token.width);
        // Tokenize makes fields from nine letters, and t is the one left here. Its width does not
        // matter.
        default:
            return std::string(kDayHalves[time.Hour() / 12]);
    }
}

// Reads a text from left to right. After the first mismatch it stays failed, so callers test once, at the end.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool Finished() const { return !failed_ && rest_.empty(); }
    void Require(bool condition) { failed_ = failed_ || !condition; }
    // find_first_not_of gives npos when the rest is nothing but digits, and min turns that into
    // their count.
    int DigitsAhead() const { return static_cast<int>(std::min(rest_.find_first_not_of("0123456789"), rest_.size())); }

    bool Accept(std::string_view word) {
        if (!Strings::EqualsIgnoreCase(rest_.substr(0, word.size()), word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    bool AcceptAny(std::string_view characters) {
        if (rest_.empty() || characters.find(rest_.front()) == std::string_view::npos) return false;
        rest_.remove_prefix(1);
        return true;
    }

    int Number(int minDigits, int maxDigits) {
        // Nine digits at most keep the value within an int. Too few digits mark the scan as
        // failed, yet a number still comes back, so callers can carry on to their final test.
        const int digits = std::min({DigitsAhead(), maxDigits, 9});
        Require(digits >= minDigits);
        const int value = Strings::TryParseInt(rest_.substr(0, digits)).value_or(0);
        rest_.remove_prefix(digits);
        return value;
    }

    int FractionTicks(int minDigits, int maxDigits) {
        const size_t before = rest_.size();
        int ticks = Number(minDigits, std::min(maxDigits, kFractionDigits));
        // Scales by the number of digits read: "5" becomes 5,000,000 ticks and "123" becomes
        // 1,230,000.
        for (size_t digits = before - rest_.size(); digits < kFractionDigits; ++digits) ticks *= 10;
        return ticks;
    }

    int NameIndex(std::span<const std::string_view> names, int width) {
        for (size_t i = 0; i < names.size(); ++i) {
            if (Accept(NameAtWidth(names[i], width))) return static_cast<int>(i);
        }
        // The 0 returned with a failure is a valid index, so callers need no check of their own
        // before the end.
        failed_ = true;
        return 0;
    }

private:
    std::string_view rest_;
    bool failed_ = false;
};

struct Parts {
    // A field that the text does not mention keeps its default, so a time alone falls on January 1
    // of year 1.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, ticks = 0;
    // Empty means that the hour is on the 24-hour clock.
    std::optional<bool> afternoon;

    std::optional<DateTime> Build() const {
        // The month has to be checked before DaysInMonth, which throws on a bad one, while Build
        // reports bad values by returning nothing.
        if (year < 1 || year > 9999 || month < 1 || month > 12) return {};
        if (day < 1 || day > DateTime::DaysInMonth(year, month)) return {};
        if (hour > (afternoon ? 12 : 23) || minute > 59 || second > 59) return {};
        // 12 % 12 is 0, so 12 AM becomes hour 0 and 12 PM hour 12, while 1 PM becomes 13.
        const int hourOfDay = afternoon ? hour % 12 + (*afternoon ? 12 : 0) : hour;
        return DateTime(year, month, day, hourOfDay, minute, second) + TimeSpan(ticks);
    }
};

void ScanField(Scanner& in, Token token, Parts& parts) {
    // A single letter takes one or two digits, and a longer run takes exactly its width: d reads 5
    // and 15, dd needs 05.
    const auto number = [&] { return in.Number(token.width, std::max(token.width, 2)); };
    switch (token.symbol) {
        case 'y':
            // Two-digit years belong to the 2000s: 24 is read as 2024.
            parts.year = number() + (token.width <= 2 ? 2000 : 0);
            break;
        case 'M':
            parts.month = token.width <= 2 ? number() : in.NameIndex(kMonthNames, token.width) + 1;
            break;
        case 'd':
            if (token.width <= 2) {
                parts.day = number();
            } else {
                // The day name must be a real one, but it is not compared with the date.
                in.NameIndex(kDayNames, token.width);
            }
            break;
        case 'H':
        case 'h':
            parts.hour = number();
            break;
        case 'm':
            parts.minute = number();
            break;
        case 's':
            parts.second = number();
            break;
        case 'f':
            parts.ticks = in.FractionTicks(token.width, token.width);
            break;
        default:
            parts.afternoon = in.NameIndex(kDayHalves, 2) == 1;
    }
}

void ScanDate(Scanner& in, Parts& parts) {
    // Four leading digits mean year, month, day; otherwise the order is month, day, year. So
    // 2024-03-05 and 3/5/2024 are the same date.
    const bool yearFirst = in.DigitsAhead() == 4;
    if (yearFirst) {
        parts.year = in.Number(4, 4);
        in.Require(in.AcceptAny("/-."));
    }
    parts.month = in.Number(1, 2);
    in.Require(in.AcceptAny("/-."));
    parts.day = in.Number(1, 2);
    if (!yearFirst) {
        in.Require(in.AcceptAny("/-."));
        parts.year = in.Number(4, 4);
    }
}

void ScanTime(Scanner& in, Parts& parts) {
    parts.hour = in.Number(1, 2);
    in.Require(in.Accept(":"));
    parts.minute = in.Number(1, 2);
    if (in.Accept(":")) parts.second = in.Number(1, 2);
    if (in.Accept(".")) {
        parts.ticks = in.FractionTicks(1, kFractionDigits);
        // Skips up to nine digits finer than a tick, which cuts the fraction without rounding it.
        in.Number(0, 9);
    }
    in.Accept(" ");
    if (in.Accept("AM")) {
        parts.afternoon = false;
    } else if (in.Accept("PM")) {
        parts.afternoon = true;
    }
}

// Without a sign there is no zone, which is not a failure. The colon and the minutes are optional,
// so +05:30, +0530 and +05 are all read.
std::optional<TimeSpan> ScanZoneOffset(Scanner& in) {
    const bool behind = in.Accept("-");
    if (!behind && !in.Accept("+")) return {};
    const int hours = in.Number(2, 2);
    in.Accept(":");
    const TimeSpan offset(hours, in.Number(0, 2), 0);
    return behind ? -offset : offset;
}

template <class T>
T OrThrow(std::optional<T> value, std::string_view text) {
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" is not a valid date or time", text));
    return *value;
}

}  // namespace

std::string TimeSpan::ToString() const {
    // Working on the absolute value writes the sign once in front, where the parts of a negative
    // span would each carry their own. 26 hours give 1.02:00:00.
    const TimeSpan size = Abs();
    std::string text = ticks_ < 0 ? "-" : "";
    if (size.Days() != 0) text += fmt::format("{}.", size.Days());
    text += fmt::format("{:02}:{:02}:{:02}", size.Hours(), size.Minutes(), size.Seconds());
    if (size.ticks_ % kTicksPerSecond != 0) text += "." + Fraction(size.ticks_);
    return text;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    // The Scanner keeps a view of this string, so it has to outlive the scan.
    const std::string trimmed = Strings::Trim(text);
    Scanner in(trimmed);
    const bool negative = in.Accept("-");
    int days = 0;
    // This first number may turn out to be days. Seven digits keep even 9,999,999 days within
    // 64-bit ticks.
    int hours = in.Number(1, 7);
    // A point after the first number makes it the days, and the next number replaces it as the
    // hours: 1.02:00 is one day and two hours.
    if (in.Accept(".")) days = std::exchange(hours, in.Number(1, 2));
    in.Require(in.Accept(":"));
    const int minutes = in.Number(1, 2);
    const int seconds = in.Accept(":") ? in.Number(1, 2) : 0;
    const int ticks = in.Accept(".") ? in.FractionTicks(1, kFractionDigits) : 0;
    if (!in.Finished() || hours > 23 || minutes > 59 || seconds > 59) return {};
    const TimeSpan span = TimeSpan(days, hours, minutes, seconds) + TimeSpan(ticks);
    return negative ? -span : span;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    return OrThrow(TryParse(text), text);
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const Token token : Tokenize(pattern)) {
        text += token.width == 0 ? std::string(1, token.symbol) : FormatField(*this, token);
    }
    return text;
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToShortDateString() const {
    return ToString("MM/dd/yyyy");
}

std::string DateTime::ToIsoString() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss");
    // The point in front shields the leading zeros from the trim, so .0500000 becomes .05. The
    // test above it rules out a bare point.
    if (ticks_ % TimeSpan::kTicksPerSecond != 0) text += Strings::Trim("." + Fraction(ticks_), "0");
    if (kind_ == DateTimeKind::Utc) text += 'Z';
    if (kind_ == DateTimeKind::Local) {
        // Subtraction ignores the kind, so the local reading minus its UTC reading is the zone
        // offset.
        const TimeSpan offset = *this - ToUniversalTime();
        text +=
            fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', offset.Abs().Hours(), offset.Abs().Minutes());
    }
    return text;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    Scanner in(text);
    Parts parts;
    for (const Token token : Tokenize(pattern)) {
        if (token.width == 0) {
            in.Require(in.AcceptAny({&token.symbol, 1}));
        } else {
            ScanField(in, token, parts);
        }
    }
    return in.Finished() ? parts.Build() : std::nullopt;
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
    const std::string trimmed = Strings::Trim(text);
    Scanner in(trimmed);
    Parts parts;
    ScanDate(in, parts);
    if (in.AcceptAny("T ")) ScanTime(in, parts);
    const bool utc = in.Accept("Z");
    const std::optional<TimeSpan> offset = utc ? std::nullopt : ScanZoneOffset(in);

    const std::optional<DateTime> time = in.Finished() ? parts.Build() : std::nullopt;
    if (!time) return {};
    // Removing the offset gives the UTC reading, still of unspecified kind, which ToLocalTime
    // takes as UTC. 07:08+02:00 becomes 05:08 UTC first.
    if (offset) return (*time - *offset).ToLocalTime();
    return utc ? time->WithKind(DateTimeKind::Utc) : *time;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    const std::optional<DateTime> time = TryParseIso(text);
    // A time with a numeric offset is already local here, and one without a zone stays
    // unspecified.
    return time && time->kind_ == DateTimeKind::Utc ? time->ToLocalTime() : time;
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    return OrThrow(TryParseExact(text, pattern), text);
}

DateTime DateTime::Parse(std::string_view text) {
    return OrThrow(TryParse(text), text);
}

DateTime DateTime::FromText(std::string_view text) {
    // TryParse would turn a UTC value into a local one, so a field written by ToText would come
    // back with another kind.
    return OrThrow(TryParseIso(text), text);
}

}  // namespace engine
