/*
 * Checks that server time, once synchronised, advances by elapsed time and not by the device's
 * clock, and that dates are read only in their exact written forms. The clock is moved by hand to
 * tell these apart.
 */
#include "foundation/time/date_time_utils.h"
#include "foundation/time/time_utils.h"
#include "harness/engine_test.h"

namespace {

TEST(TimeUtils, FollowsTheDeviceOnlyUntilTheServerHasSpoken) {
    Clock::JumpWallClock(3600);
    EXPECT_EQ(TimeUtils::GetStableServerTime(), DateTime::UtcNow());

    const DateTime server(2024, 3, 5, 7, 0, 0, DateTimeKind::Utc);
    TimeUtils::SyncServerTime(server);
    // The device jumps a whole day, yet only the 9 seconds that ran may be added to the server's
    // time.
    Clock::JumpWallClock(86400);
    RunFor(9);
    EXPECT_NEAR((TimeUtils::GetStableServerTime() - server).TotalSeconds(), 9, 0.05);
    EXPECT_EQ(TimeUtils::GetStableLocalTime(), TimeUtils::GetStableServerTime().ToLocalTime());
}

TEST(DateTimeUtils, ReadsOnlyTheExactForms) {
    const DateTime moment(2024, 3, 5, 7, 8, 9);
    EXPECT_EQ(DateTimeUtils::ToStringFormatExact(moment), "2024/03/05 07:08:09");
    DateTime value;
    EXPECT_TRUE(DateTimeUtils::TryParseExactShortDateFormat(DateTimeUtils::ToShortDateStringExact(moment), value));
    EXPECT_EQ(value, moment.Date());

    for (const char* text : {"2024/3/5 07:08:09", " 2024/03/05 07:08:09", "2024/02/30 07:08:09", ""}) {
        value = moment;
        // On bad text this variant leaves the caller's value alone, while TryParseExactFormat
        // overwrites it with the minimum date, so the value is reset for each text.
        DateTimeUtils::TryParseExact(text, value);
        EXPECT_EQ(value, moment) << text;
        EXPECT_FALSE(DateTimeUtils::TryParseExactFormat(text, value));
        EXPECT_EQ(value, DateTime::MinValue());
    }
}

}  // namespace
