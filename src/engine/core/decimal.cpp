/*
 * Does exact decimal arithmetic on a 64-bit count of units and a scale, the number of decimal
 * places: 1.25 is 125 units at scale 2. Operators widen to 128 bits, bring their operands to a
 * common scale where needed, and hand the result to Narrow, which strips trailing zeros and gives
 * up places until it fits 64 bits. Floats and doubles enter through their decimal text and Parse.
 * The last function lays out a value as a price.
 */
#include "engine/core/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/strings.h"

namespace engine {
namespace {

using Wide = __int128;

// Indexed by exponent; 10^18 is the largest power of ten that 64 signed bits hold.
constexpr std::int64_t kPowers[] = {1,
                                    10,
                                    100,
                                    1'000,
                                    10'000,
                                    100'000,
                                    1'000'000,
                                    10'000'000,
                                    100'000'000,
                                    1'000'000'000,
                                    10'000'000'000,
                                    100'000'000'000,
                                    1'000'000'000'000,
                                    10'000'000'000'000,
                                    100'000'000'000'000,
                                    1'000'000'000'000'000,
                                    10'000'000'000'000'000,
                                    100'000'000'000'000'000,
                                    1'000'000'000'000'000'000};

Wide Power(int exponent) {
    Wide result = 1;
    for (int i = 0; i < exponent; ++i) result *= 10;
    return result;
}

// Halves away from zero.
Wide DivideRounded(Wide numerator, Wide denominator) {
    // With a positive denominator, the sign of the numerator alone tells which way to round. For
    // -25 / 10 the quotient is -2 and the remainder -5, twice which reaches 10, so the result is
    // -3.
    if (denominator < 0) numerator = -numerator, denominator = -denominator;
    const Wide quotient = numerator / denominator;
    const Wide remainder = numerator % denominator;
    const Wide twice = (remainder < 0 ? -remainder : remainder) * 2;
    if (twice >= denominator) return quotient + (numerator < 0 ? -1 : 1);
    return quotient;
}

// The value with the fewest places at which it still fits; throws when even its whole part does not.
Decimal Narrow(Wide units, int scale) {
    while (scale > 0 && units % 10 == 0) units /= 10, --scale;
    // Precision goes before range: 1234567890123456789.5 has too many units at scale 1 and becomes
    // 1234567890123456790 at scale 0.
    while (scale > 0 &&
           (units > std::numeric_limits<std::int64_t>::max() || units < std::numeric_limits<std::int64_t>::min())) {
        units = DivideRounded(units, 10);
        --scale;
    }
    if (units > std::numeric_limits<std::int64_t>::max() || units < std::numeric_limits<std::int64_t>::min()) {
        throw std::overflow_error("The decimal is out of range");
    }
    return Decimal::FromUnits(static_cast<std::int64_t>(units), scale);
}

// The scale must not be below the value's own. 1.5 at scale 3 is 15 * 100 = 1500 units. A 64-bit
// count times 10^18 stays below 10^37, so two of them can be added in 128 bits.
Wide Scaled(Decimal value, int scale) {
    return static_cast<Wide>(value.Units()) * Power(scale - value.Scale());
}

}  // namespace

// Keeps the units and scale as given, trailing zeros included, so equal values can have different
// fields.
Decimal Decimal::FromUnits(std::int64_t units, int scale) {
    if (scale < 0 || scale > kMaxScale) throw std::invalid_argument("The scale of a decimal is 0 to 18");
    Decimal value;
    value.units_ = units;
    value.scale_ = scale;
    return value;
}

Decimal Decimal::FromFloat(float value) {
    if (!std::isfinite(value)) throw std::invalid_argument("The float is not a number");
    char text[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same float, so
    // 0.1f becomes exactly 0.1 and not the binary value near it.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc()) throw std::overflow_error("The float is out of range");
    return Parse(std::string_view(text, end - text)).value();
}

Decimal Decimal::FromFloatSignificant(float value, int digits) {
    if (!std::isfinite(value)) throw std::invalid_argument("The float is not a number");
    // Zero has no logarithm, so it must leave before the magnitude is taken.
    if (value == 0) return {};
    // The float's exact value, as a double holds it, rounded to `digits` significant digits.
    const double exact = value;
    // The power of ten of the leading digit. For 123.456 it is 2, so five digits leave 5 - 1 - 2 =
    // 2 places and give 123.46; for 0.00123 it is -3, so two digits need 4 places and give 0.0012.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(exact))));
    const int scale = std::clamp(digits - 1 - magnitude, 0, kMaxScale);
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, exact, std::chars_format::fixed, 30);
    if (error != std::errc()) throw std::overflow_error("The float is out of range");
    const Decimal full = Parse(std::string_view(text, end - text)).value();
    return full.Rounded(scale).Normalized();
}

Decimal Decimal::FromDouble(double value) {
    if (!std::isfinite(value)) throw std::invalid_argument("The double is not a number");
    // Fixed notation spells out the zeros, and the largest double has 309 digits before the point.
    char text[400];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc()) throw std::overflow_error("The double is out of range");
    return Parse(std::string_view(text, end - text)).value();
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    size_t at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    Wide units = 0;
    int scale = 0;
    bool digits = false;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // A second point ends up here too and makes the text invalid, as do exponents and spaces.
        if (c < '0' || c > '9') return std::nullopt;
        digits = true;
        // Places beyond what a decimal holds round the last one that it keeps.
        if (point && scale == kMaxScale) {
            // The first place that does not fit decides the rounding; the places after it must
            // still be digits but do not change the value.
            if (c >= '5') ++units;
            while (++at < text.size()) {
                if (text[at] < '0' || text[at] > '9') return std::nullopt;
            }
            break;
        }
        units = units * 10 + (c - '0');
        // Stopping here leaves room for one more step of the loop: the limit is below 10^37, and
        // ten times that still fits 128 bits.
        if (units > Wide(std::numeric_limits<std::int64_t>::max()) * Power(kMaxScale)) return std::nullopt;
        if (point) ++scale;
    }
    // A sign or a point alone is no number, though "5." and ".5" both are.
    if (!digits) return std::nullopt;
    try {
        return Narrow(negative ? -units : units, scale);
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

double Decimal::ToDouble() const {
    // The text carries the full digits over, whereas dividing a double of the units by a power of
    // ten could round twice.
    return Strings::ParseDouble(ToText());
}

bool Decimal::HasFraction() const {
    // A scale above 0 is not enough: 100 units at scale 2 are a whole 1.
    return scale_ > 0 && units_ % kPowers[scale_] != 0;
}

Decimal Decimal::Normalized() const {
    return Narrow(units_, scale_);
}

Decimal Decimal::Rounded(int decimals) const {
    // Does not pad: 1.5 rounded to 3 places stays 1.5. Otherwise 2.345 to 2 places divides 2345 by
    // 10 and gives 2.35.
    if (decimals >= scale_) return *this;
    return Narrow(DivideRounded(units_, kPowers[scale_ - decimals]), decimals);
}

Decimal Decimal::Truncated() const {
    // Integer division cuts toward zero, so -1.9 gives -1.
    return FromUnits(units_ / kPowers[scale_], 0);
}

Decimal Decimal::operator+(Decimal other) const {
    const int scale = std::max(scale_, other.scale_);
    return Narrow(Scaled(*this, scale) + Scaled(other, scale), scale);
}

Decimal Decimal::operator-(Decimal other) const {
    const int scale = std::max(scale_, other.scale_);
    return Narrow(Scaled(*this, scale) - Scaled(other, scale), scale);
}

Decimal Decimal::operator*(Decimal other) const {
    const Wide units = static_cast<Wide>(units_) * other.units_;
    // Scales add up: 1.5 * 0.25 is 15 * 25 = 375 units at scale 3, or 0.375. Past kMaxScale the
    // extra places are rounded off first, since FromUnits refuses such a scale.
    int scale = scale_ + other.scale_;
    if (scale <= kMaxScale) return Narrow(units, scale);
    return Narrow(DivideRounded(units, Power(scale - kMaxScale)), kMaxScale);
}

Decimal Decimal::operator/(Decimal other) const {
    if (other.units_ == 0) throw std::domain_error("Division of a decimal by zero");
    // units / 10^a divided by other / 10^b, to kMaxScale places: units * 10^(kMaxScale + b - a) / other. The
    // numerator may not fit, so the quotient is built a digit group at a time.
    Wide numerator = units_;
    Wide denominator = other.units_;
    int exponent = kMaxScale + other.scale_ - scale_;
    if (exponent < 0) {
        denominator *= Power(-exponent);
        exponent = 0;
    }
    const Wide whole = numerator / denominator;
    Wide remainder = numerator % denominator;
    Wide quotient = whole;
    // Long division, one decimal digit a turn: the remainder gains a zero, yields the next digit
    // and keeps the rest. 1 / 3 starts with whole 0 and remainder 1, and each turn appends a 3.
    for (int i = 0; i < exponent; ++i) {
        remainder *= 10;
        quotient = quotient * 10 + remainder / denominator;
        remainder %= denominator;
        if (quotient > Wide(std::numeric_limits<std::int64_t>::max()) * Power(kMaxScale)) {
            throw std::overflow_error("The decimal is out of range");
        }
    }
    const Wide twice = (remainder < 0 ? -remainder : remainder) * 2;
    const Wide absDenominator = denominator < 0 ? -denominator : denominator;
    // The direction comes from the operands, because a quotient of 0 has no sign. 2 / 3 ends with
    // remainder 2, and 4 is at least 3, so the last 6 becomes a 7.
    if (twice >= absDenominator) quotient += (numerator < 0) != (denominator < 0) ? -1 : 1;
    return Narrow(quotient, kMaxScale);
}

bool Decimal::operator==(Decimal other) const {
    // Compares values and not fields, so 1.5 and 1.50 are equal.
    return (*this <=> other) == std::strong_ordering::equal;
}

std::strong_ordering Decimal::operator<=>(Decimal other) const {
    const int scale = std::max(scale_, other.scale_);
    return Scaled(*this, scale) <=> Scaled(other, scale);
}

std::string Decimal::ToText() const {
    const Decimal value = Normalized();
    const bool negative = value.units_ < 0;
    // The magnitude of the smallest 64-bit number fits only unsigned.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value.units_) : static_cast<unsigned long long>(value.units_);
    std::string digits = std::to_string(magnitude);
    if (value.scale_ > 0) {
        if (static_cast<int>(digits.size()) <= value.scale_) {
            // Leaves at least one digit before the point: 5 units at scale 3 become 0005 and then
            // 0.005.
            digits.insert(0, value.scale_ - digits.size() + 1, '0');
        }
        digits.insert(digits.size() - value.scale_, ".");
    }
    return negative ? "-" + digits : digits;
}

Decimal Decimal::FromText(std::string_view text) {
    const std::optional<Decimal> value = Parse(Strings::Trim(text));
    if (!value) throw std::invalid_argument("Not a decimal: " + std::string(text));
    return *value;
}

std::string FormatPriceNumber(Decimal value, std::string_view group, std::string_view mark) {
    const bool fraction = value.HasFraction();
    // The fraction is judged before rounding, so 2.999 still shows two decimals and becomes 3.00.
    const Decimal shown = fraction ? value.Rounded(2) : value.Truncated();
    std::string text = shown.ToText();
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    std::string whole = text.substr(0, text.find('.'));
    // Rounding may have left no point in the text; min then makes this an empty string, which the
    // next line fills with zeros.
    std::string decimals = fraction ? text.substr(std::min(text.size(), whole.size() + 1)) : "";
    if (fraction) decimals.resize(2, '0');
    // A whole price has at least two digits: 5 is shown as 05.
    if (!fraction && whole.size() < 2) whole.insert(0, 2 - whole.size(), '0');
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        // Counts from the right, so the separator stands where a multiple of three digits remains:
        // 1234567 splits into 1, 234 and 567. The sign was taken off above so that it is not
        // counted.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += group;
        grouped += whole[i];
    }
    return (negative ? "-" : "") + grouped + (fraction ? std::string(mark) + decimals : "");
}

}  // namespace engine
