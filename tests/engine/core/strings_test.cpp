#include "harness/engine_test.h"

namespace {

using namespace Strings;
using Texts = std::vector<std::string>;

TEST(Strings, SplitsJoinsAndTrims) {
    EXPECT_EQ(Split("a,,b,", ','), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(SplitAny("a,;b,", ",;", Empties::Drop), (Texts{"a", "b"}));
    EXPECT_EQ(Join(std::vector{1.5f, 2.0f}, "|"), "1.5|2");
    EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Trim("\u00A0 é b\r\n"), "é b");
    EXPECT_EQ(ToUpper("crème"), "CRÈME");
}

TEST(Strings, CountsInUtf16UnitsAndNeverCutsACharacter) {
    EXPECT_EQ(Length("é🍔x"), 4);
    EXPECT_EQ(Substring("é🍔x", 0, 2), "é");
    EXPECT_EQ(Substring("é🍔x", 1), "🍔x");
    EXPECT_EQ(Substring("abc", 5), "");
    EXPECT_EQ(ToCodePoints("a\xF0\x9F"), U"a\uFFFD");
}

TEST(Strings, ReadsAndWritesNumbers) {
    EXPECT_EQ(TryParseInt(" +12 "), 12);
    for (const char* text : {"", "12a", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(text)) << text;
    EXPECT_EQ(TryParseFloat("1,234.5"), 1234.5f);
    for (const char* text : {"nan", "1e99", "1.2,3"}) EXPECT_FALSE(TryParseFloat(text)) << text;
    EXPECT_EQ(ToString(0.1f), "0.1");
    EXPECT_EQ(Fixed(2.5, 0), "3");
    EXPECT_EQ(Fixed(-0.001, 2), "0.00");
    EXPECT_EQ(Rounded(100.001, 2), "100");
    EXPECT_EQ(Grouped(-123456), "-123,456");
    EXPECT_EQ(ZeroPadded(-7, 3), "-007");
}

TEST(Strings, EncodesBytes) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFB\xFF\xFE", "+//+"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z*=="}) EXPECT_THROW(FromBase64(text), std::invalid_argument);
    EXPECT_EQ(ToHex(FromHex("9B e4")), "9be4");
    EXPECT_THROW(FromHex("9be"), std::invalid_argument);
    EXPECT_EQ(UrlUnescape("a+%C3%A9%2"), "a é%2");
}

}  // namespace
