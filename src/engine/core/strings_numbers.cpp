/*
 * Reads numbers with std::from_chars and writes them with fmt, so the device's locale plays no
 * part. The public parsers all go through TryParseNumber, except the one for bool, and the
 * throwing forms only turn its empty result into an exception. Fixed does the rounding that
 * Rounded builds on.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/strings.h"

namespace engine::Strings {
namespace {

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
    std::string digits = Trim(text, " \t\r\n\v\f");
    // std::from_chars takes no leading plus. "+-5" keeps its plus and so fails, rather than being
    // read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    if constexpr (std::is_floating_point_v<T>) {
        // A comma may stand neither first nor after the point: "1,234.5" reads as 1234.5, "0.1,2"
        // gives nothing. Without a point the second search starts at npos and finds nothing.
        if (digits.starts_with(',') || digits.find(',', digits.find('.')) != std::string::npos) return {};
        std::erase(digits, ',');
    }
    T value{};
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    // Stopping before the end refuses "12px". from_chars also reads "inf" and "nan", which the
    // last test turns away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(static_cast<double>(value))) return {};
    return value;
}

template <class T>
T ParseNumber(std::string_view text) {
    if (const std::optional<T> value = TryParseNumber<T>(text)) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is not a valid number", text));
}

template <class T>
std::string ShortestText(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Minus zero equals 0 and so loses its sign.
    return value == 0 ? "0" : Replace(fmt::format("{}", value), "e", "E");
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}

std::optional<int64_t> TryParseLong(std::string_view text) {
    return TryParseNumber<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseNumber<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseNumber<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return {};
    return word == "true";
}

int ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

int64_t ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

float ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

double ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::string ToString(float value) {
    return ShortestText(value);
}

std::string ToString(double value) {
    return ShortestText(value);
}

// std::round takes halves away from zero before fmt sees the value, so Fixed(2.5, 0) is "3" and
// Fixed(-2.5, 0) is "-3".
std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return ToString(value);
    decimals = std::clamp(decimals, 0, 15);
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    // A small negative value rounds to minus zero; this makes Fixed(-0.001, 2) "0.00" and not
    // "-0.00".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string Rounded(double value, int maxDecimals) {
    std::string text = Fixed(value, maxDecimals);
    // Without a point the zeros belong to the number, as in "100", and must stay.
    if (!Contains(text, ".")) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string Grouped(int64_t value, std::string_view separator) {
    std::string text = std::to_string(value);
    const size_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so an insertion does not move the places still to come. Stopping three
    // past the first digit keeps a separator from following the sign: -123 stays "-123".
    for (size_t position = text.size(); position > firstDigit + 3;) {
        position -= 3;
        text.insert(position, separator);
    }
    return text;
}

std::string ZeroPadded(int64_t value, int digits) {
    // The width counts the sign, so a negative number gets one more: ZeroPadded(-7, 3) is "-007".
    return fmt::format("{:0{}}", value, std::max(digits, 1) + (value < 0 ? 1 : 0));
}

}  // namespace engine::Strings
