#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "harness/game_test.h"
#include "ui/popups/popup_manager.h"

namespace {

using BuyBoosterTest = GameTest;

TEST_F(BuyBoosterTest, OffersTheLargestPackThatThePlayerCanAfford) {
    for (BoosterItemCfg& row : GameConfigManager::Instance()->tableBooster->datas) {
        row.costX1 = 90;
        row.costX2 = 170;
        row.costX3 = 250;
    }
    for (const auto& [gems, pack, price] :
         {std::tuple{250, "Buy x3", "250"}, {200, "Buy x2", "170"}, {100, "Buy x1", "90"}, {50, "Buy x1", "90"}}) {
        DataManager::GetDataCurrency()->SetGems(gems);
        PopupManager::Open(UIConstants::UIBuyBooster);
        Settle();
        EXPECT_EQ(TextOf("txtBuy"), pack);
        EXPECT_EQ(TextOf("gemNeededText"), price);
        PopupManager::Instance()->ClearAllPopWindows();
        RunFrames();
    }
}

}  // namespace
