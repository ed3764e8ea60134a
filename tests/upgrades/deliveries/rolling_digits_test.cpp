/*
 * Checks the four digits of a delivery's countdown, with the digits they roll from, and the gem
 * price of finishing a delivery at once.
 */
#include "upgrades/deliveries/rolling_digits.h"

#include "harness/game_test.h"
#include "upgrades/screen/ui_upgrade_item.h"

namespace {

std::string Texts(const std::array<DigitRoll, 4>& digits) {
    std::string texts;
    for (const DigitRoll& digit : digits) texts += digit.text;
    return texts;
}

// Writes a dash for a digit that stays still, so a whole roll fits in one string.
std::string Rolls(const std::array<DigitRoll, 4>& digits) {
    std::string from;
    for (const DigitRoll& digit : digits) from += digit.from.value_or("-");
    return from;
}

TEST(DeliveryCountdown, ShowsMinutesAndSecondsBelowAnHourAndRollsWhatChanged) {
    const std::vector<std::tuple<int, std::string, std::string>> cases = {
        {3599, "5959", "-000"},  // 59:59, a new minute: the seconds roll from 00.
        {3000, "5000", "---1"}, {49, "0049", "--50"},
        {5, "0005", "---6"},    {3600, "0100", "----"},  // From an hour on: hours and minutes.
        {7199, "0159", "---0"}, {36000, "1000", "----"},
    };
    for (const auto& [seconds, texts, rolls] : cases) {
        EXPECT_EQ(Texts(CountdownDigits(seconds)), texts) << seconds;
        EXPECT_EQ(Rolls(CountdownDigits(seconds)), rolls) << seconds;
    }
}

using DeliveryPrice = GameTest;

TEST_F(DeliveryPrice, FinishingNowCostsTwoGemsForEachStartedQuarterHour) {
    // Up to 60 seconds cost a single gem; beyond that 900 seconds still cost 2 and 901 cost 4.
    for (const auto& [seconds, gems] :
         {std::pair(1, 1), {60, 1}, {61, 2}, {899, 2}, {900, 2}, {901, 4}, {1800, 4}, {1801, 6}}) {
        EXPECT_EQ(UIUpgradeItem::CalculateDeliveryCost(seconds), gems) << seconds;
    }
}

}  // namespace
