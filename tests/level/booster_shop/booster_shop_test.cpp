/*
 * Checks booster sales from the price arithmetic, through the alternation of sale periods, to a
 * purchase in the shop's tab. The sales manager picks a booster and stores the time of the sale,
 * and the shop item takes its price from the sale and settles it with the wallet.
 */
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "drive/sample.h"
#include "harness/game_test.h"
#include "level/booster_shop/booster_controller.h"
#include "level/booster_shop/booster_item.h"
#include "level/booster_shop/booster_sales_manager.h"

using BoosterShopTest = GameTest;

TEST(BoosterSale, ThePriceIsCutInSinglePrecisionAndTruncated) {
    // At 33 percent off, 180 comes to 120.6 and the fraction is cut. At 60 percent exact
    // arithmetic gives 72, but the float result falls just below it and truncates to 71.
    for (const auto& [percent, price] : {std::pair(0, 180), {30, 126}, {33, 120}, {60, 71}}) {
        EXPECT_EQ(BoosterSalesManager::SalePrice(180, percent), price);
    }
}

TEST_F(BoosterShopTest, SalesAlternateBetweenTheBoostersThatTheShopShows) {
    BoosterSalesManager& sales = *BoosterSalesManager::Instance();
    EXPECT_FALSE(sales.IsAvailable());
    // Eight levels make two boosters available, so each period has a single alternative to the
    // last one.
    DataManager::SetRestaurantLevels(1, 8);
    ASSERT_EQ(Count(sales.GetBoostersAvailable()), 2);
    for (int period = 0; period < 4; ++period) {
        ASSERT_TRUE(sales.IsAvailable());
        const int next = sales.FindRandomBoosters();
        EXPECT_NE(next, sales.GetSaleBooster());
        sales.SetSalseBooster(next);
        sales.SaveTime();
        EXPECT_FALSE(sales.IsAvailable());
        // SaveTime has just closed the sale; a stored time that cannot be parsed opens it again
        // for the next pass.
        DataManager::GetDataModel().store->SetString("booster_sales_time", "unreadable");
    }
}

TEST_F(BoosterShopTest, APackCostsItsSalePriceAndNotAGemLess) {
    drive::Open("Prefabs/UI/Store/BoosterTab");
    RunFor(1);
    const auto& items = BoosterController::Instance()->listItem;
    const auto isOnSale = [](const Ref<BoosterItem>& each) { return each->isSales; };
    ASSERT_EQ(CountIf(items, isOnSale), 1);
    BoosterItem& item = **FindIf(items, isOnSale);
    EXPECT_LT(item.boosterCost, item.boosterItemCfg.costX3);

    DataCurrency& wallet = *DataManager::GetDataCurrency();
    const int owned = wallet.GetBooster(item.BoostType());
    // With exactly the price in the wallet, a balance of zero proves that the sale price was
    // charged.
    wallet.SetGems(item.boosterCost);
    item.OnClickBuyBtn();
    RunFor(2);
    EXPECT_EQ(wallet.Gems(), 0);
    EXPECT_EQ(item.txtQuantity->GetText(), Strings::ToString(owned + 3));

    // One gem short, the click must leave the stock as it was.
    wallet.SetGems(item.boosterCost - 1);
    item.OnClickBuyBtn();
    EXPECT_EQ(wallet.GetBooster(item.BoostType()), owned + 3);
}
