#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A decimal number, as money is counted: a whole number of units of ten to the minus `Scale()`. 8.8 is exactly
// 8.8, so 8.8 / 0.8 is exactly 11, which no binary floating-point type gives. Arithmetic that would overflow throws
// std::overflow_error. Comparison is by value: 1.50 equals 1.5.
class Decimal {
public:
    static constexpr int kMaxScale = 18;

    constexpr Decimal() = default;
    constexpr Decimal(int value) : units_(value) {}
    static Decimal FromUnits(std::int64_t units, int scale);
    // The number that the shortest text of the float reads as: 0.8f gives 0.8, 1.99f gives 1.99.
    static Decimal FromFloat(float value);
    // As a float turned into a decimal of seven significant digits, halves away from zero.
    static Decimal FromFloatSignificant(float value, int digits = 7);
    static Decimal FromDouble(double value);
    // "4.99", "-12", "1500.0"; no exponent, no group separators. Anything else gives nothing.
    static std::optional<Decimal> Parse(std::string_view text);

    std::int64_t Units() const { return units_; }
    int Scale() const { return scale_; }
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    bool HasFraction() const;
    bool IsZero() const { return units_ == 0; }
    bool IsNegative() const { return units_ < 0; }

    // Without trailing zeros of the fraction.
    Decimal Normalized() const;
    // To `decimals` places, halves away from zero.
    Decimal Rounded(int decimals) const;
    // Drops the fraction, toward zero.
    Decimal Truncated() const;

    Decimal operator+(Decimal other) const;
    Decimal operator-(Decimal other) const;
    Decimal operator*(Decimal other) const;
    // To eighteen places at most, halves away from zero; throws std::domain_error for zero.
    Decimal operator/(Decimal other) const;
    bool operator==(Decimal other) const;
    std::strong_ordering operator<=>(Decimal other) const;

    // Invariant: "-1234.5", with the scale's trailing zeros dropped. Reflection reads and writes it so.
    std::string ToText() const;
    // Throws std::invalid_argument for a text that Parse refuses; a number of JSON reads as its text.
    static Decimal FromText(std::string_view text);

private:
    std::int64_t units_ = 0;
    int scale_ = 0;
};

// The invariant forms of a price, without any currency: "#,##0.00" when the value has a fraction (halves away from
// zero), else "0,0", grouped by thousands with at least two digits (5 gives "05", 22000 gives "22,000"). A language
// that writes numbers otherwise passes its own separator and mark.
std::string FormatPriceNumber(Decimal value, std::string_view group = ",", std::string_view mark = ".");

}  // namespace engine
