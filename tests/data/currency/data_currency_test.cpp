/*
 * Checks what the currency store keeps, announces and reports when gems, coins and boosters
 * change. The report passed to a change also carries results back: its totals are written into it,
 * even through a const object, and the tests read them there. An empty report stays empty.
 */
#include "data/currency/data_currency.h"

#include "data/save/data_manager.h"
#include "harness/game_test.h"

using Currency = GameTest;

TEST_F(Currency, GemsStopAtZeroButCoinsDoNot) {
    DataCurrency& currency = *DataManager::GetDataCurrency();
    currency.SetGems(30);
    int announced = 0;
    DataManagerEvent::onCurrencyChange.Add([&](DATA_CURRENCY, int amount) { announced = amount; });
    const AnalyticDatas report{{"location", "SHOP"}};
    // Paying 50 out of 30 leaves 0, yet listeners and the report get the full 50 asked for, not
    // the 30 that were there.
    currency.CostGem(50, report);
    EXPECT_EQ(currency.Gems(), 0);
    EXPECT_EQ(announced, 50);
    EXPECT_EQ(report["value_change"].AsInt(), -50);
    EXPECT_EQ(report["value_before"].AsInt(), 30);

    DataManager::MinusRestaurantCoins(1, 40, {});
    EXPECT_EQ(DataManager::GetRestaurantCoins(1), -40);
}

TEST_F(Currency, OnlyReportedBoosterChangesAreTotalled) {
    DataCurrency& currency = *DataManager::GetDataCurrency();
    const AnalyticDatas report{{"location", "SHOP"}};
    // One in stock at the start, plus 3, less 1 and 1, makes 2. The unreported loss is in that
    // count but not in total_spent.
    currency.AddBooster(BOOST_TYPE::TEFLON, 3, report);
    currency.MinusBooster(BOOST_TYPE::TEFLON, 1, {});
    currency.MinusBooster(BOOST_TYPE::TEFLON, 1, report);
    EXPECT_EQ(currency.TeflonBooster(), 2);
    EXPECT_EQ(report["total_earn"].AsInt(), 0);
    EXPECT_EQ(report["total_spent"].AsInt(), 1);
}

TEST_F(Currency, UnlimitedTimeAddsUpUntilItHasEnded) {
    DataCurrency& currency = *DataManager::GetDataCurrency();
    const AnalyticDatas unreported;
    currency.AddBoosterUnlimit(BOOST_TYPE::FLASH_FRY, 3600, unreported);
    // Adds to the end already set, 3600 + 3600 = 7200; the margin of a second allows for time
    // passing between the calls.
    currency.AddBoosterUnlimit(BOOST_TYPE::FLASH_FRY, 3600, unreported);
    EXPECT_NEAR(currency.GetBoosterUnlimit(BOOST_TYPE::FLASH_FRY), 7200, 1);
    EXPECT_EQ(unreported.Size(), 0);

    // An end in the past is dropped, so the 60 seconds count from now.
    currency.SetString("ffb_u", "2020/01/01 00:00:00");
    currency.AddBoosterUnlimit(BOOST_TYPE::FLASH_FRY, 60, {});
    EXPECT_NEAR(currency.GetBoosterUnlimit(BOOST_TYPE::FLASH_FRY), 60, 1);
    // This kind takes no unlimited time, so the call leaves it limited.
    currency.AddBoosterUnlimit(BOOST_TYPE::GROCERIES, 60, {});
    EXPECT_FALSE(currency.IsBoosterUnlimit(BOOST_TYPE::GROCERIES));
}

// A new player starts with a few of the common boosters and five hearts; each first read keeps its starting count.
TEST_F(Currency, ANewSaveStartsWithItsStockAndKeepsEachFirstRead) {
    DataCurrency& currency = *DataManager::GetDataCurrency();
    const std::vector<std::tuple<BOOST_TYPE, const char*, int>> stock{
        {BOOST_TYPE::FLASH_FRY, "ffb", 1},   {BOOST_TYPE::TEFLON, "tlb", 1},     {BOOST_TYPE::MONEY_MAKER, "mmb", 1},
        {BOOST_TYPE::GROCERIES, "grb", 3},   {BOOST_TYPE::HAPPY_HOUR, "hhb", 3}, {BOOST_TYPE::COMBO, "combo", 1},
        {BOOST_TYPE::HAPPY_HAND, "hphb", 1}, {BOOST_TYPE::LOLLIPOP, "llb", 0},   {BOOST_TYPE::NMT, "nmtb", 0},
        {BOOST_TYPE::NMC, "nmcb", 0},        {BOOST_TYPE::NSC, "nscb", 0}};
    for (const auto& [kind, key, count] : stock) {
        EXPECT_EQ(currency.GetBooster(kind), count) << key;
        // Looks in the saved text itself, for example for "ffb":1, since the read alone must have
        // stored the count.
        EXPECT_TRUE(Strings::Contains(Prefs::GetString("cr_i"), Format("\"{}\":{}", key, count))) << key;
    }
    EXPECT_EQ(currency.Heart(), 5);
    EXPECT_EQ(currency.Gems(), 0);
    EXPECT_FALSE(Strings::Contains(Prefs::GetString("cr_i"), "\"pg\"")) << "gems are not stored by a read";
    EXPECT_EQ(currency.GetBooster(BOOST_TYPE::BOOST_TYPE_COUNT), 0);
}
