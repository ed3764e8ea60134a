/*
 * Checks the calendar arithmetic, parsing, formatting, zones and encodings of DateTime, and the
 * text form of TimeSpan. Constructing or parsing an impossible date fails, whereas arithmetic
 * settles on a date that exists. The zone test fixes the clock and its offset first, because Today
 * and ToLocalTime depend on them.
 */
#include "harness/engine_test.h"

namespace {

constexpr std::string_view kFull = "yyyy/MM/dd HH:mm:ss";

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 19, 8, 9);
    EXPECT_EQ(leapDay.ToString("dddd d MMM yy, h:mm tt 'day'"), "Thursday 29 Feb 24, 7:08 PM day");
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.AddYears(1).ToString(kFull), "2025/02/28 19:08:09");
    EXPECT_EQ(leapDay.AddMonths(-3).ToShortDateString(), "11/29/2023");
    // 3 January 2021 is a Sunday, still in the last ISO week of 2020; 30 December 2024 is a Monday
    // that opens week 1 of 2025.
    EXPECT_EQ(DateTime(2021, 1, 3).IsoWeek(), 53);
    EXPECT_EQ(DateTime(2024, 12, 30).IsoWeek(), 1);
    // Past either end of the range the result stays at the first or last time.
    EXPECT_EQ(DateTime().AddDays(-1).ToString(kFull), "0001/01/01 00:00:00");
    EXPECT_EQ(leapDay.AddSeconds(1e300).ToString(kFull), "9999/12/31 23:59:59");
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, ParsesExactlyOrTolerantly) {
    const DateTime expected(2024, 3, 5, 7, 8, 9);
    EXPECT_EQ(DateTime::TryParseExact("2024/03/05 07:08:09", kFull), expected);
    // One missing zero or stray space fails the exact form, while the tolerant one still reads the
    // same time.
    for (const char* text :
         {"2024/3/5 07:08:09", " 2024/03/05 07:08:09", "2024/03/05 07:08:09 ", "2024-03-05 07:08:09"}) {
        EXPECT_FALSE(DateTime::TryParseExact(text, kFull)) << text;
        EXPECT_EQ(DateTime::TryParse(text), expected) << text;
    }
    EXPECT_EQ(DateTime::TryParse("3/5/2024 7:08:09 AM"), expected);
    EXPECT_EQ(DateTime::Parse("12/18/2023 12:05 AM").Hour(), 0);
    for (const char* text : {"", "soon", "2024/13/01", "2023/02/29", "2024/03/05 24:00:00", "0000/01/01"}) {
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
    }
}

TEST(DateTime, ConvertsBetweenZonesAndEncodings) {
    Clock::UseVirtual(DateTime(2024, 3, 5, 23).Ticks(), TimeSpan(5, 30, 0).Ticks());
    // 23:00 plus 5:30 is 04:30 on the next day, hence Today is 6 March.
    const DateTime local = DateTime(2024, 3, 5, 23).ToLocalTime();
    EXPECT_EQ(DateTime::Today(), DateTime(2024, 3, 6));
    EXPECT_EQ(local.ToIsoString(), "2024-03-06T04:30:00+05:30");
    EXPECT_EQ(local.ToUnixSeconds(), 1'709'679'600);
    EXPECT_EQ(DateTime::Parse("2024-03-05T23:00:00Z"), local);
    for (const DateTime time : {local, local.ToUniversalTime().AddMilliseconds(250), DateTime(2000, 1, 1)}) {
        EXPECT_EQ(DateTime::FromBinary(time.ToBinary()).ToIsoString(), time.ToIsoString());
        EXPECT_EQ(ParseJson<DateTime>(WriteJson(time)).ToIsoString(), time.ToIsoString());
    }
}

TEST(TimeSpan, ReadsWhatItWrites) {
    // 3725.5 s is 1 h, 2 min and 5.5 s, with one sign for the whole.
    EXPECT_EQ(TimeSpan::FromSeconds(-3725.5).ToString(), "-01:02:05.5000000");
    EXPECT_EQ(TimeSpan::Parse("-01:02:05.5000000").TotalSeconds(), -3725.5);
    EXPECT_EQ(TimeSpan::FromHours(26).ToString(), "1.02:00:00");
    EXPECT_EQ(TimeSpan::Parse("1.02:00:00").TotalHours(), 26);
    EXPECT_FALSE(TimeSpan::TryParse("00:61:00"));
}

}  // namespace
