/*
 * Edits rows of the live booster table, opens the information window and reads the titles and
 * descriptions back in the order of its list. The edits come before the window opens, so that the
 * list is built from them.
 */
#include "level/boosters/info_boost_controll.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_booster.h"
#include "data/currency/boost_type.h"
#include "harness/game_test.h"
#include "kitchen/config/configs_manager.h"
#include "level/boosters/infor_boost_item.h"
#include "ui/popups/popup_manager.h"

namespace {

using InfoBoostTest = GameTest;

// Returns a reference into the shared table, so writing to the row changes the configuration
// itself. A type without a row throws, since there is nothing to refer to.
BoosterItemCfg& Row(BOOST_TYPE type) {
    for (BoosterItemCfg& row : GameConfigManager::Instance()->tableBooster->datas) {
        if (row.type == static_cast<int>(type)) return row;
    }
    throw std::runtime_error("no row");
}

// The list follows the information order, keeps the table's order among equals, leaves coming-soon boosters out,
// gives only happy hour its duration, and opens at the top.
TEST_F(InfoBoostTest, ListsTheBoostersInTheirInformationOrder) {
    Row(BOOST_TYPE::LOLLIPOP).is_comming_soon = 1;
    Row(BOOST_TYPE::COMBO).show_order_infor = 1;  // as money maker's, which comes first in the table
    // A high order sends this booster to the end, which the check on the last title relies on.
    Row(BOOST_TYPE::HAPPY_HAND).show_order_infor = 100;

    const auto window = PopupManager::Open<InfoBoostControll>(UIConstants::UIInfoBoost);
    ASSERT_TRUE(window);
    Settle();

    std::vector<std::string> titles;
    std::string happyHour;
    const Ref<Node> content = window->scrollRect->content;
    for (int i = 0; i < content->ChildCount(); ++i) {
        const Ref<InforBoostItem> item = content->Child(i)->GetComponent<InforBoostItem>();
        // Children without the component or switched off are passed over, so the titles are those
        // a player can see.
        if (!item || !item->IsActiveSelf()) continue;
        titles.push_back(TextOf(item->txtTitle->node()));
        if (titles.back() == "Happy Hour") happyHour = TextOf(item->txtDes->node());
        if (titles.back() == "Double Coins")
            EXPECT_EQ(TextOf(item->txtDes->node()), "Every dish pays twice for one level.");
    }
    // Guards the indexing below, which would otherwise read past the end of a short list.
    ASSERT_GE(titles.size(), 3u);
    EXPECT_EQ(titles[0], "Double Coins");
    EXPECT_EQ(titles[1], "Easy Combo");
    EXPECT_EQ(titles.back(), "Helping Hand");
    EXPECT_EQ(std::ranges::count(titles, "Lollipop"), 0);
    // The seconds come from the configuration, so the expected text follows a change of the
    // duration.
    const int seconds = Gameplay::ConfigsManager::Instance()->RushHourBoostTime();
    EXPECT_EQ(happyHour, Format("Keeps every customer happy for {} seconds.", seconds));
    EXPECT_FLOAT_EQ(window->scrollRect->NormalizedPosition().y, 1);
}

}  // namespace
