/*
 * Writes and reads dates in two fixed text forms, and adds a day-end stamp and a pass-through for
 * binary dates. The two parsers that return a flag share one helper, while TryParseExact calls the
 * engine's parser itself so that it can keep the caller's value.
 */
#include "foundation/time/date_time_utils.h"

namespace DateTimeUtils {
namespace {

constexpr std::string_view kFullForm = "yyyy/MM/dd HH:mm:ss";
constexpr std::string_view kShortForm = "yyyy/MM/dd";

// Overwrites `result` on failure too, so the returned flag is what tells a failed read from a real
// date.
bool Parse(std::string_view text, std::string_view form, DateTime& result) {
    const std::optional<DateTime> parsed = DateTime::TryParseExact(text, form);
    result = parsed.value_or(DateTime::MinValue());
    return parsed.has_value();
}

}  // namespace

std::string ToStringFormatExact(DateTime time) {
    return time.ToString(kFullForm);
}

std::string ToShortDateStringExact(DateTime time) {
    return time.ToString(kShortForm);
}

bool TryParseExactFormat(std::string_view text, DateTime& result) {
    return Parse(text, kFullForm, result);
}

bool TryParseExactShortDateFormat(std::string_view text, DateTime& result) {
    return Parse(text, kShortForm, result);
}

void TryParseExact(std::string_view text, DateTime& value) {
    // Falls back to the old value, so a default set beforehand survives, but the caller gets no
    // sign of the failure.
    value = DateTime::TryParseExact(text, kFullForm).value_or(value);
}

// At 10:00 on 5 March this gives 23:59:59 on 5 March, not a moment of the next day.
DateTime GetTomorrowTimeStamp() {
    const DateTime now = DateTime::Now();
    return DateTime(now.Year(), now.Month(), now.Day(), 23, 59, 59);
}

bool IsSameDays(std::int64_t /*first*/, std::int64_t /*second*/) {
    return false;
}

DateTime FromBinary(std::int64_t binary) {
    return DateTime::FromBinary(binary);
}

}  // namespace DateTimeUtils
