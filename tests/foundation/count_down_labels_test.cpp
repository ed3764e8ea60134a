/*
 * Checks how remaining time is worded, converted between units, saved and resumed. The label
 * functions are pure, while the timer components read their state from stored preferences and the
 * clock, so the tests prepare the stored moment before Init and then move time on.
 */
#include "data/rules/count_down_time_util.h"
#include "foundation/countdowns/count_down_over_time.h"
#include "foundation/countdowns/count_down_times.h"
#include "foundation/countdowns/new_day_count_down_time.h"
#include "harness/engine_test.h"

namespace {

using namespace Qavi::Tools;

// Labels show the two largest units and cut off the rest: 90,061 s is 1 d 1 h 1 min 1 s and reads
// 01d:01h. Zero and negative times share one fixed text.
TEST(CountDownTextTest, FormatsAndConverts) {
    // Seconds, then the event label and the heart label.
    const std::tuple<int, const char*, const char*> cases[] = {
        {-3, "00m00s", "00m00s"},       {0, "00m00s", "00m00s"},        {5, "05s", "00:05"},
        {59, "59s", "00:59"},           {60, "01m:00", "01:00"},        {61, "01m:01", "01:01"},
        {3599, "59m:59", "59:59"},      {3600, "01h:00", "01h:00"},     {86'399, "23h:59", "23h:59"},
        {86'400, "01d:00h", "01d:00h"}, {90'061, "01d:01h", "01d:01h"},
    };
    for (const auto& [seconds, event, heart] : cases) {
        EXPECT_EQ(CountDownTimeUtil::GetTimeString(seconds), event) << seconds;
        EXPECT_EQ(CountDownTimeUtil::GetTimerHeart(seconds), heart) << seconds;
    }

    using Qavi::Utilities::TimeConvert::MinutesConvertDateTimeString;
    // Parts that are zero are left out and fractions of a minute are dropped, so 1440 gives only
    // the day and 0.5 gives no text.
    const std::pair<double, const char*> spans[] = {{1500, "1d 1h"}, {61, "1h 1m"}, {1440, "1d"},
                                                    {59.9, "59m"},   {0.5, ""},     {1565, "1d 2h 5m"}};
    for (const auto& [minutes, text] : spans) EXPECT_EQ(MinutesConvertDateTimeString(minutes), text) << minutes;
    // Factors are in seconds, with a year of 365 days; units without a factor of their own give 1.
    EXPECT_EQ(GetTimeFactor(TimeType::Week), 604'800);
    EXPECT_EQ(GetTimeFactor(TimeType::Year), 31'536'000);
    EXPECT_EQ(GetTimeFactor(TimeType::None), 1);
    EXPECT_EQ(GetTimeFactor(TimeType::Miniseconds), 1);

    using Qavi::Utilities::TimeConvert::Convert;
    // Weeks, months and years convert by round calendar counts, not through seconds: 52 weeks to a
    // year, 4 to a month. An unknown unit on either side gives -1.
    EXPECT_EQ(Convert(1, TimeType::Year, TimeType::Week), 52);
    EXPECT_EQ(Convert(1, TimeType::Year, TimeType::Month), 12);
    EXPECT_EQ(Convert(1, TimeType::Week, TimeType::Month), 0.25);
    EXPECT_EQ(Convert(2, TimeType::Hours, TimeType::Seconds), 7200);
    EXPECT_EQ(Convert(1, TimeType::None, TimeType::Day), -1);
    namespace TC = Qavi::Utilities::TimeConvert;
    EXPECT_EQ(TC::TimeWeekConvert(1, TimeType::Seconds), 604'800);
    EXPECT_EQ(TC::TimeMinisecondsConvert(90'000, TimeType::Minutes), 1.5);
    EXPECT_EQ(TC::TimeMonthConvert(6, TimeType::Year), 0.5);
    EXPECT_EQ(TC::TimeDayConvert(1, TimeType::None), -1);
}

TEST_F(EngineTest, AnEntryResumesItsSavedTimeAndStaysEndedOnceItEnds) {
    const auto timers = Show(R"(<Node script="CountDownTimes"
        countDowns='[{"keyName": "gift", "type": "Hours", "initTime": 2, "txtCountDownTime": "txtLeft"}]'>
        <Text name="txtLeft"/></Node>)")
                            .GetComponent<CountDownTimes>();
    int endings = 0;
    timers->countDowns[0].DoneCountDown.Add([&] { ++endings; });
    // The time left is stored under the key name plus "On" as a negative span, here 5.5 s. It must
    // be there before Init(false), which then prefers it to the initial two hours.
    Prefs::SetString("giftOn", "-00:00:05.5000000");

    timers->Init(false);
    RunFor(0.7f);
    // 5.5 - 0.7 leaves 4.8 s, and the label cuts the fraction.
    EXPECT_EQ(TextOf("txtLeft"), "00:00:04");
    RunFor(5);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(Shows("txtLeft"));
    EXPECT_TRUE(timers->GetDoneWithIndex(0));
    // Only index 0 exists; an index past the end reads as not done.
    EXPECT_FALSE(timers->GetDoneWithIndex(1));
}

// A label of more than a day names the days in the player's language.
TEST_F(EngineTest, ALongEntryNamesItsDaysInThePlayersLanguage) {
    for (const auto& [language, text] : {std::pair{"English", "56d 23h"}, std::pair{"French", "56j 23h"}}) {
        Terms::SetLanguage(language);
        const auto timers = Show(R"(<Node script="CountDownTimes"
            countDowns='[{"keyName": "sale", "type": "Day", "initTime": 57, "txtCountDownTime": "txtLeft"}]'>
            <Text name="txtLeft"/></Node>)")
                                .GetComponent<CountDownTimes>();
        Prefs::DeleteKey("sale");
        timers->Init(true);
        RunFor(0.7f);
        // Just under 57 days remain, so the label already reads 56 days and 23 hours.
        EXPECT_EQ(TextOf(timers->countDowns[0].txtCountDownTime->node()), text) << language;
        Destroy(&timers->node());
        RunFrames();
    }
}

TEST(CountDownOverTimeTest, ReportsMissedPeriodsAndGoesOnWithTheRest) {
    const auto timer = Node::Create("timer")->AddComponent<CountDownOverTime>();
    int periods = 0;
    // The handler must be added before Init, which reports the missed periods during the call. The
    // handler itself decides to go on with the remainder.
    timer->eventDoneCountDownTimeOut.Add([&](int missed) {
        periods = missed;
        timer->RunRemainingTime();
    });
    StoreEndMoment("oven", -150);
    timer->Init("oven", 1, TimeType::Minutes);
    // The end lies 150 s back: two whole minutes were missed, and 30 s of the third have passed,
    // which leaves 30.
    EXPECT_EQ(periods, 2);
    EXPECT_NEAR(timer->countDownTime, 30, 1);
}

TEST_F(EngineTest, ANewDayIsRaisedOnce) {
    const auto timer = Show(R"(<Node script="NewDayCountDownTime" Key="day" isShowTime="true">
        <Text name="txtShowTime"/></Node>)")
                           .GetComponent<NewDayCountDownTime>();
    EXPECT_EQ(TextOf("txtShowTime"), "11:59:59");
    EXPECT_FALSE(timer->CheckNewDay());
    // No frame runs after the jump, so CheckNewDay has to read the wall clock itself.
    Clock::JumpWallClock(86'400);
    EXPECT_TRUE(timer->CheckNewDay());
}

}  // namespace
