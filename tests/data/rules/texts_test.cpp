/*
 * Pins down the texts and lookups that the game's helper functions return, most of them as tables
 * of an input and its exact expected string. A case is passed through the helper and compared
 * whole, so spaces and padding count. The language, the screen and the current restaurant are
 * global state: a test that depends on one sets it first and then calls the helper. The first test
 * sets no language and expects the English unit letters.
 */
#include "data/rewards/game_rewards.h"
#include "data/rules/count_down_time_util.h"
#include "data/rules/game_utils.h"
#include "foundation/time/time_convert.h"
#include "foundation/time/time_utils.h"
#include "harness/engine_test.h"
#include "level/play/gameplay_manager.h"

// The four forms pad and switch units differently. GetTimeString keeps both separating spaces even
// when a part is zero, so 0 gives two spaces and 60 gives a space on each side of "1m". At 89999
// seconds, which is 24h 59m 59s, the dotted form already counts a day while the other three still
// count hours. One second later, at 90000, GetTimeString2 and the map button change to days too,
// and only GetTimeString goes on with "25h".
TEST(TimeTexts, EachFormChangesUnitsAtItsOwnPoint) {
    const struct {
        int seconds;
        const char *full, *twoUnits, *dotted, *mapButton;
    } cases[] = {
        {0, "  ", "", "", ""},
        {1, "  1s", "01s", "01s", "00:00:01"},
        {60, " 1m ", "01m 00s", "01m. 00s. ", "00:01:00"},
        {3600, "1h  ", "01h 00m", "01h. 00m.", "01:00:00"},
        {36610, "10h 10m 10s", "10h 10m", "10h. 10m.", "10:10:10"},
        {89999, "24h 59m 59s", "24h 59m", "01d. 00h.", "24:59:59"},
        {90000, "25h  ", "01d 01h", "01d. 01h.", "1d 1h"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(GameUtils::GetTimeString(each.seconds), each.full);
        EXPECT_EQ(GameUtils::GetTimeString2(each.seconds), each.twoUnits);
        EXPECT_EQ(GameUtils::GetTimeStringByTimeSpan2(TimeSpan::FromSeconds(each.seconds)), each.dotted);
        EXPECT_EQ(GameUtils::GetTimeStringMapBtn(each.seconds), each.mapButton);
    }
    // With no hour placeholder the minutes are not cut at 60: 7505 seconds are 125 minutes and 5
    // seconds.
    EXPECT_EQ(GameUtils::GetTimeString("%mm:%ss", 7505), "125:05");
    // Days are rounded down and padded to two digits. 863999 is one second short of ten days, so
    // it still reads "09".
    EXPECT_EQ(GameUtils::GetTimeString("%dd", 863999), "09");
    EXPECT_EQ(GameUtils::GetTimeString("%dd", 864000), "10");
}

// The relative times and the unit letters come from the terms: a French player reads no English on a chat line's age
// or a long countdown. The English ones keep a single form, whatever the count.
TEST(TimeTexts, TheLargestUnitSaysHowLongAgoInThePlayersLanguage) {
    // Three numbers in a span are hours, minutes and seconds; four begin with days. A time five
    // seconds in the future reads as one second ago. Exactly one minute still uses the seconds
    // form with its seconds part, hence 0. Months count as 30 days and years as 365, rounded down:
    // 65 days give 2 months and 800 days give 2 years. The wording "a month" covers 30.5 days, but
    // 45 days already use the counted form with 1.
    const struct {
        TimeSpan span;
        const char *english, *french;
    } cases[] = {
        {{0, 0, -5}, "1 seconds ago", "il y a 1 seconde"}, {{0, 0, 14}, "14 seconds ago", "il y a 14 secondes"},
        {{0, 1, 0}, "0 seconds ago", "il y a 0 seconde"},  {{0, 1, 30}, "a minute ago", "il y a une minute"},
        {{0, 3, 0}, "3 minutes ago", "il y a 3 minutes"},  {{1, 30, 0}, "an hour ago", "il y a une heure"},
        {{5, 0, 0}, "5 hours ago", "il y a 5 heures"},     {{30, 0, 0}, "yesterday", "hier"},
        {{4, 0, 0, 0}, "4 days ago", "il y a 4 jours"},    {{30, 12, 0, 0}, "a month ago", "il y a un mois"},
        {{45, 0, 0, 0}, "1 months ago", "il y a 1 mois"},  {{65, 0, 0, 0}, "2 months ago", "il y a 2 mois"},
        {{365, 12, 0, 0}, "a year ago", "il y a un an"},   {{400, 0, 0, 0}, "1 years ago", "il y a 1 an"},
        {{800, 0, 0, 0}, "2 years ago", "il y a 2 ans"},
    };
    for (const char* language : {"English", "French"}) {
        Terms::SetLanguage(language);
        const bool french = Terms::LanguageCode() == "fr";
        for (const auto& each : cases) {
            const std::string expected = french ? each.french : each.english;
            // TimeAgo measures against the local clock and TimeAgo2 against the server's, so the
            // same span is taken off the matching clock to get the same text from both.
            EXPECT_EQ(GameUtils::TimeAgo(DateTime::Now() - each.span), expected);
            EXPECT_EQ(GameUtils::TimeAgo2(TimeUtils::StableServerTime() - each.span), expected);
        }
    }
}

TEST(TimeTexts, TheUnitLettersAreThePlayersLanguage) {
    // This is 56 days, 16 hours, 2 minutes and 5 seconds. The long forms show the two largest
    // units, so the last 125 seconds must not appear. Being constexpr, it can be read by the
    // lambdas that capture nothing.
    constexpr int kLong = 56 * 86'400 + 16 * 3600 + 125;
    const TimeSpan longSpan = TimeSpan::FromSeconds(kLong);
    using Qavi::Tools::CountDownTimeUtil::GetTimeEvent;
    using Qavi::Utilities::TimeConvert::MinutesConvertDateTimeString;
    // The texts are held as functions and not as strings, because they have to be made again after
    // each change of language. A string built here would keep the language that was set before the
    // loop. In French only the day letter differs. The last case takes minutes, not seconds: 1565
    // is 1440 + 120 + 5.
    const struct {
        std::function<std::string()> text;
        const char *english, *french;
    } cases[] = {
        {[] { return GameUtils::GetTimeStringMapBtn(kLong); }, "56d 16h", "56j 16h"},
        {[] { return GetTimeEvent(kLong); }, "56d 16h", "56j 16h"},
        {[] { return GameUtils::GetTimeString2(kLong); }, "56d 16h", "56j 16h"},
        {[&] { return GameUtils::GetTimeStringByTimeSpan(longSpan); }, "56d 16h", "56j 16h"},
        {[&] { return GameUtils::GetTimeStringByTimeSpan2(longSpan); }, "56d. 16h.", "56j. 16h."},
        {[] { return Qavi::Tools::CountDownTimeUtil::GetTimeString(kLong); }, "56d:16h", "56j:16h"},
        {[] { return GameUtils::GetTimeString2(7500); }, "02h 05m", "02h 05m"},
        {[] { return GameUtils::GetTimeString2(307); }, "05m 07s", "05m 07s"},
        {[] { return GameUtils::GetTimeString(3661); }, "1h 1m 1s", "1h 1m 1s"},
        {[] { return MinutesConvertDateTimeString(1565); }, "1d 2h 5m", "1j 2h 5m"},
    };
    for (const char* language : {"English", "French"}) {
        Terms::SetLanguage(language);
        const bool french = Terms::LanguageCode() == "fr";
        for (size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(cases[i].text(), french ? cases[i].french : cases[i].english) << language << " " << i;
    }
}

TEST(TypedTexts, EmojiGoAndEveryScriptStays) {
    // The keycap mark after the 1 goes but the digit stays, and the skin tone, the joiner and the
    // line break go as well. The character 𠮷 lies beyond the 16-bit range, as many emoji do, so a
    // filter that dropped everything up there would fail here.
    EXPECT_EQ(GameUtils::RemoveEmoji("Zoé 料理 𠮷, 1\u20E3!👍🏽☕\u200D\n"), "Zoé 料理 𠮷, 1!");
    EXPECT_FALSE(GameUtils::HasSpecialChars("Zoé 料理 42"));
    EXPECT_TRUE(GameUtils::HasSpecialChars("chef_1"));
}

TEST(ScreenShape, ComesFromTheRatioAndTheSafeArea) {
    Screen::SetSize(2560, 1600);
    // 2560 by 1600 is a ratio of 1.6, which counts as a tablet but is kept apart from 5:3, about
    // 1.67.
    EXPECT_TRUE(GameUtils::IsScreenIpad());
    EXPECT_FALSE(GameUtils::IsScreenIpad5_3());
    Screen::SetSize(2436, 1125);
    EXPECT_TRUE(GameUtils::IsScreenIphoneX());
    // The ratio alone is enough for IsScreenIphoneX, whereas IPhoneX also wants a safe area that
    // starts in from the edge, which is set next.
    EXPECT_FALSE(GameUtils::IPhoneX());
    Screen::SetSafeArea({{132, 0}, {2436, 1125}});
    EXPECT_TRUE(GameUtils::IPhoneX());
    EXPECT_EQ(GameUtils::GetNotchTouch(), 100);
}

TEST(RewardIcons, FollowTheKindAndTheRestaurant) {
    Gameplay::GameplayManager::CurrentRestaurant = 3;
    // kPlayedRestaurant as resId stands for the restaurant in CurrentRestaurant, so the icon name
    // ends in 3. The glow name of coins does not depend on the restaurant.
    const GameRewardItem coins{.type = REWARD_TYPE::COIN, .resId = GameUtils::kPlayedRestaurant};
    EXPECT_EQ(GameUtils::GetSmallItemName(coins), "coin3");
    EXPECT_EQ(GameUtils::GetGameRewardItemSpriteNameGlow(coins), "coin_group_glow");
    // The glow name is a base name plus a suffix. A kind without a base name leaves the bare
    // suffix.
    EXPECT_EQ(GameUtils::GetGameRewardItemSpriteNameGlow({REWARD_TYPE::NO_ADS}), "_glow");
    EXPECT_EQ(GameUtils::GetSmallItemName({REWARD_TYPE::NMT}), "iconTime_s");
    EXPECT_EQ(GameUtils::GetBoostImg(BOOST_TYPE::COMBO), "");
    EXPECT_EQ(GameUtils::GetBoostLocalKey(REWARD_TYPE::COIN), "COIN");
}

TEST(FinishCodes, NoneHasTwoKindsOfGoal) {
    std::vector<int> withoutGoal;
    for (int code = 0; code <= 67; ++code) {
        // The four answers are booleans added as integers, so a sum of 2 would mean that a code
        // belongs to two kinds of goal.
        const int goals = GameUtils::IsLevelCoin(code) + GameUtils::IsLevelDish(code) + GameUtils::IsLevelLike(code) +
                          GameUtils::IsLevelCustomer(code);
        EXPECT_LE(goals, 1) << code;
        if (goals == 0) withoutGoal.push_back(code);
    }
    // The list is exact: the other 58 codes from 0 to 67 must each have one goal. Giving a code a
    // goal, or taking one away, means changing this list too.
    EXPECT_EQ(withoutGoal, (std::vector{0, 9, 10, 11, 12, 13, 14, 19, 20, 67}));
}
