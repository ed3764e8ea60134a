/*
 * Opens the decoration window of restaurant 1 for each test, sets the player's coins and gems,
 * buys through the window's own button and then reads the purse and the stored records. Prices and
 * ids come from the game's decoration table, so the numbers expected here change with it.
 */
#include "data/currency/data_currency.h"
#include "data/records/data_decorate.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "harness/data_files.h"
#include "harness/game_test.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "upgrades/decorations/decorate_controller.h"
#include "upgrades/decorations/decorate_detail_controller.h"
#include "upgrades/decorations/decorate_item_controller.h"

namespace {

class DecorationsTest : public GameTest {
protected:
    DecorationsTest() {
        // The list is static and outlives a single test, so it is emptied before the window opens.
        TableDecorate::allDatas.clear();
        window = PopupManager::Open<DecorateController>(UIConstants::UIDecorate);
        Settle();
    }

    static DataDecorate& Store() { return *DataManager::GetDataRes(1)->dataDecorate; }
    static void Own(int coins, int gems) {
        DataManager::GetDataRes(1)->SetCoins(coins);
        DataManager::GetDataCurrency()->SetGems(gems);
    }
    // Selects the decoration of that id and level, and presses buy.
    void Buy(int id, int level) {
        // When nothing matches, the earlier selection stays and the button buys that instead, so
        // the id and level must exist in the table.
        for (const Ref<DecorateItemController>& item : window->listItems) {
            if (item->data->id == id && item->data->level == level) window->OnSelect(item);
        }
        Tap("btnBuy");
    }
    // Counts the stored records of a decoration, which is 0 before its first purchase.
    static int Levels(int id) { return Count(Store().GetDecorateData(id).datas); }

    Ref<DecorateController> window;
};

TEST_F(DecorationsTest, TheShopShowsTheFirstRestaurantsDecorationsInTheirRows) {
    ASSERT_EQ(window->listItems.size(), TableDecorate::GetDecorResDatasCfg(1)->size());
    EXPECT_EQ(window->rowsById.size(), 3u);
    EXPECT_EQ(window->detail->currentData->id, window->listItems.front()->data->id);
    EXPECT_TRUE(Shows("gemOnly"));  // The fern costs gems alone.
    Own(5, 2);
    Buy(6, 1);  // The bunting is free.
    EXPECT_EQ(TextOf("txtCoinOnly"), "Free");
    EXPECT_EQ(Levels(6), 1);
    EXPECT_EQ(DataManager::GetRestaurantCoins(1), 5);
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), 2);
}

TEST_F(DecorationsTest, EachPriceThatCanBePaidIsTakenAndNeitherBuysNothing) {
    // The second level of the fern costs 150 coins and 10 gems.
    Own(149, 9);
    Buy(1, 2);
    EXPECT_EQ(Levels(1), 0);
    EXPECT_EQ(DataManager::GetRestaurantCoins(1), 149);
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), 9);

    struct Case {
        int coins, gems, coinsLeft, gemsLeft;
    };
    // With 149 coins the coin price is out of reach and only 10 gems go, 50 to 40; with 9 gems
    // only 150 coins go, 500 to 350; with exactly 150 and 10 both are taken. The purchases share
    // one store, so the count of 1 also shows that buying again adds no record.
    for (const Case& test : {Case{149, 50, 149, 40}, {500, 9, 350, 9}, {150, 10, 0, 0}}) {
        Own(test.coins, test.gems);
        Buy(1, 2);
        EXPECT_EQ(Levels(1), 1) << test.coins << " " << test.gems;
        EXPECT_EQ(Store().GetDecorateData(1).datas.at(0).level, 2);
        EXPECT_EQ(DataManager::GetRestaurantCoins(1), test.coinsLeft) << test.coins << " " << test.gems;
        EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), test.gemsLeft) << test.coins << " " << test.gems;
    }
}

TEST_F(DecorationsTest, ALevelBoughtAgainKeepsOneRecordWithTheNewerTimeAndSurvivesARestart) {
    Own(0, 20);
    Buy(7, 1);
    const std::string first = Store().GetDecorateData(7).datas.at(0).time;
    // Moves the clock on so that the two purchases get different times.
    Clock::JumpWallClock(60);
    Buy(7, 1);
    EXPECT_EQ(Levels(7), 1);
    EXPECT_NE(Store().GetDecorateData(7).datas.at(0).time, first);
    // Each of the two purchases took 4 gems: 20 - 4 - 4 = 12.
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), 12);

    // A fresh object with the same storage key sees just what was saved, as after a restart.
    DataDecorate reread;
    reread.SetPrefix(Store().GetStorageKey());
    EXPECT_EQ(Store().GetStorageKey(), "decor_res1");
    EXPECT_EQ(Count(reread.GetDecorateData(7).datas), 1);
}

}  // namespace
