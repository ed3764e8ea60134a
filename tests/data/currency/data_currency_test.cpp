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
    currency.AddBoosterUnlimit(BOOST_TYPE::FLASH_FRY, 3600, unreported);
    EXPECT_NEAR(currency.GetBoosterUnlimit(BOOST_TYPE::FLASH_FRY), 7200, 1);
    EXPECT_EQ(unreported.Size(), 0);

    currency.SetString("ffb_u", "2020/01/01 00:00:00");
    currency.AddBoosterUnlimit(BOOST_TYPE::FLASH_FRY, 60, {});
    EXPECT_NEAR(currency.GetBoosterUnlimit(BOOST_TYPE::FLASH_FRY), 60, 1);
    currency.AddBoosterUnlimit(BOOST_TYPE::GROCERIES, 60, {});
    EXPECT_FALSE(currency.IsBoosterUnlimit(BOOST_TYPE::GROCERIES));
}
