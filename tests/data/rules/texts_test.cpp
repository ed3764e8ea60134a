#include "data/rewards/game_rewards.h"
#include "data/rules/game_utils.h"
#include "level/play/gameplay_manager.h"
#include "support/engine_test.h"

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
    EXPECT_EQ(GameUtils::GetTimeString("%mm:%ss", 7505), "125:05");
    EXPECT_EQ(GameUtils::GetTimeString("%dd", 863999), "09");
    EXPECT_EQ(GameUtils::GetTimeString("%dd", 864000), "10");
}

TEST(TimeTexts, TheLargestUnitSaysHowLongAgo) {
    const std::pair<TimeSpan, const char*> cases[] = {
        {{0, 0, -5}, "1 seconds ago"},   {{0, 0, 42}, "42 seconds ago"},  {{0, 5, 0}, "5 minutes ago"},
        {{1, 30, 0}, "an hour ago"},     {{30, 0, 0}, "yesterday"},       {{30, 12, 0, 0}, "a month ago"},
        {{65, 0, 0, 0}, "2 months ago"}, {{365, 12, 0, 0}, "a year ago"}, {{800, 0, 0, 0}, "2 years ago"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(GameUtils::TimeAgo(DateTime::Now() - span), text);
}

TEST(TypedTexts, EmojiGoAndEveryScriptStays) {
    EXPECT_EQ(GameUtils::RemoveEmoji("Zoé 料理 𠮷, 1\u20E3!👍🏽☕\u200D\n"), "Zoé 料理 𠮷, 1!");
    EXPECT_FALSE(GameUtils::HasSpecialChars("Zoé 料理 42"));
    EXPECT_TRUE(GameUtils::HasSpecialChars("chef_1"));
}

TEST(ScreenShape, ComesFromTheRatioAndTheSafeArea) {
    Screen::SetSize(2560, 1600);
    EXPECT_TRUE(GameUtils::IsScreenIpad());
    EXPECT_FALSE(GameUtils::IsScreenIpad5_3());
    Screen::SetSize(2436, 1125);
    EXPECT_TRUE(GameUtils::IsScreenIphoneX());
    EXPECT_FALSE(GameUtils::IPhoneX());
    Screen::SetSafeArea({{132, 0}, {2436, 1125}});
    EXPECT_TRUE(GameUtils::IPhoneX());
    EXPECT_EQ(GameUtils::GetNotchTouch(), 100);
}

TEST(RewardIcons, FollowTheKindAndTheRestaurant) {
    Gameplay::GameplayManager::CurrentRestaurant = 3;
    const GameRewardItem coins{.type = REWARD_TYPE::COIN, .resId = GameUtils::kPlayedRestaurant};
    EXPECT_EQ(GameUtils::GetSmallItemName(coins), "coin3");
    EXPECT_EQ(GameUtils::GetGameRewardItemSpriteNameGlow(coins), "coin_group_glow");
    EXPECT_EQ(GameUtils::GetGameRewardItemSpriteNameGlow({REWARD_TYPE::NO_ADS}), "_glow");
    EXPECT_EQ(GameUtils::GetSmallItemName({REWARD_TYPE::NMT}), "iconTime_s");
    EXPECT_EQ(GameUtils::GetBoostImg(BOOST_TYPE::COMBO), "");
    EXPECT_EQ(GameUtils::GetBoostLocalKey(REWARD_TYPE::COIN), "COIN");
}

TEST(FinishCodes, NoneHasTwoKindsOfGoal) {
    std::vector<int> withoutGoal;
    for (int code = 0; code <= 67; ++code) {
        const int goals = GameUtils::IsLevelCoin(code) + GameUtils::IsLevelDish(code) + GameUtils::IsLevelLike(code) +
                          GameUtils::IsLevelCustomer(code);
        EXPECT_LE(goals, 1) << code;
        if (goals == 0) withoutGoal.push_back(code);
    }
    EXPECT_EQ(withoutGoal, (std::vector{0, 9, 10, 11, 12, 13, 14, 19, 20, 67}));
}
