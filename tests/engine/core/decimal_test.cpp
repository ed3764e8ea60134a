/*
 * Checks Decimal's exact arithmetic, its conversions from floats and text, and the price format
 * built on it. Text goes in through D or Parse, and results are compared as values or through
 * ToText, which drops trailing zeros.
 */
#include "engine/core/decimal.h"

#include "harness/engine_test.h"

namespace {

Decimal D(std::string_view text) {
    return Decimal::FromText(text);
}

TEST(Decimal, IsExactWhereBinaryFloatsAreNot) {
    EXPECT_EQ(D("8.8") / D("0.8"), Decimal(11));
    EXPECT_EQ(D("1500") / D("0.6"), Decimal(2500));
    EXPECT_EQ(D("0.1") + D("0.2"), D("0.3"));
    // A quotient without an end is kept to 18 decimal places.
    EXPECT_EQ((D("1") / D("3")).ToText(), "0.333333333333333333");
    EXPECT_EQ((D("2") / D("3")).Rounded(2).ToText(), "0.67");
    // Halves round away from zero: -2.5 gives -3, not -2.
    EXPECT_EQ(D("-2.5").Rounded(0), Decimal(-3));
    EXPECT_EQ(D("1999.99").Truncated(), Decimal(1999));
    EXPECT_EQ(D("1.990"), D("1.99"));
    EXPECT_LT(D("1.99"), D("2"));
    EXPECT_THROW((void)(D("1") / Decimal()), std::domain_error);
    EXPECT_THROW((void)(D("9223372036854775807") * Decimal(10)), std::overflow_error);
}

TEST(Decimal, ComesFromFloatsAsTheirShortestTextOrToSevenDigits) {
    EXPECT_EQ(Decimal::FromFloat(1.99f).ToText(), "1.99");
    EXPECT_EQ(Decimal::FromFloat(20.0f).ToText(), "20");
    EXPECT_EQ(Decimal::FromFloatSignificant(1.0f - 20 / 100.0f).ToText(), "0.8");
    EXPECT_EQ(Decimal::FromFloatSignificant(1.0f - 40 / 100.0f).ToText(), "0.6");
    EXPECT_EQ(Decimal::FromFloatSignificant(1.0f / 3).ToText(), "0.3333333");
    // Seven digits are counted across the point: four before it leave three after it.
    EXPECT_EQ(Decimal::FromFloatSignificant(1234.5678f).ToText(), "1234.568");
}

TEST(Decimal, ReadsOnlyPlainNumbers) {
    EXPECT_EQ(Decimal::Parse("-12.50")->ToText(), "-12.5");
    EXPECT_EQ(Decimal::Parse("+.5")->ToText(), "0.5");
    for (const char* text : {"", ".", "1,000", "1e3", "1.2.3", "12a", "--1", "99999999999999999999"}) {
        EXPECT_FALSE(Decimal::Parse(text)) << text;
    }
    EXPECT_EQ(ParseJson<Decimal>("4.99"), D("4.99"));
    // Written as a JSON string, though a bare number is read as well.
    EXPECT_EQ(WriteJson(D("4.990")), "\"4.99\"");
}

TEST(Decimal, FormatsPricesInTheInvariantForms) {
    // Whole amounts show no decimals but at least two digits, so 5 becomes 05; others are rounded
    // to two decimals, so 0.005 becomes 0.01.
    const std::pair<const char*, const char*> cases[] = {
        {"4.99", "4.99"},    {"1234.5", "1,234.50"}, {"22000", "22,000"}, {"5", "05"},
        {"0", "00"},         {"1000", "1,000"},      {"0.005", "0.01"},   {"1234567.891", "1,234,567.89"},
        {"12.345", "12.35"}, {"-1.5", "-1.50"},      {"100", "100"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatPriceNumber(D(value)), text) << value;
    // The separator of thousands comes first, then the decimal one.
    EXPECT_EQ(FormatPriceNumber(D("1234567.891"), ".", ","), "1.234.567,89");
    EXPECT_EQ(FormatPriceNumber(D("22000"), " ", ","), "22 000");
}

}  // namespace
