// The designers' panel is a developer tool, tested where it is built.
#if VELMORA_DEVELOPER_TOOLS

#include "developer/panel/cheat_restaurant_manager.h"
#include "events/special/special_event_manager.h"
#include "events/special/table_special_event.h"
#include "harness/map_test.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "progression/rules/api_item_map_support.h"
#include "ui/i18n/i18n_extension.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"

namespace {

// A level of the special event's restaurant starts from the event's own goal window; one of its levels that has no
// row starts nothing.
TEST_F(MapTest, TheDesignersPlayOfTheSpecialEventOpensItsGoalWindow) {
    const auto event = std::make_shared<EventSP::EventData>(*TableSpecialEvent::LoadCfg()->data);
    EventSP::SpecialEventManager::SetEventData(event);
    EnterMap();
    const Ref<CheatRestaurantManager> panel = Node::Create("Designers")->AddComponent<CheatRestaurantManager>();
    RunFrames(2);
    EXPECT_EQ(panel->foodEventRestId, event->rest_id);
    // The café's levels stand in for the event's, whose files come with its download.
    panel->foodEventRestId = 1;
    CheatRestaurantManager::SetRestaurantChoose(1, "Party");
    Gameplay::GameplayDataManager::Instance()->ResetAndLoad(1);
    for (const int level : {99999, 1}) {
        panel->node().SetActive(true);
        panel->isReady = true;
        panel->levelChoose = level;
        panel->tierChoose = 1;
        panel->ClickBtnPlay();
        Settle();
        EXPECT_EQ(PopupManager::Instance()->IsActivePopup(UIConstants::UILevelGoalSpecialEvent), level == 1) << level;
        EXPECT_FALSE(panel->node().IsActiveSelf()) << "the panel hides as it plays";
    }
    EXPECT_TRUE(CheatRestaurantManager::isPlayCheat);
}

// A level beyond the restaurant's count plays the data of the level it maps to, and Ready shows that level's rows.
TEST_F(MapTest, ReadyShowsTheRowsOfTheDataLevelThatAReplayLevelPlays) {
    EnterMap();
    const Ref<CheatRestaurantManager> panel = Node::Create("Designers")->AddComponent<CheatRestaurantManager>();
    RunFrames(2);
    panel->inputLevel = Node::Create("level")->AddComponent<InputField>();
    panel->inputTier = Node::Create("tier")->AddComponent<InputField>();
    panel->txtNumCusMenu = Node::Create("menu")->AddComponent<Text>();
    CheatRestaurantManager::SetRestaurantChoose(1, "Cafe");
    const ItemMapConfigure* entry = APIItemMapSupport::FindItemMapConfigure(1);
    ASSERT_TRUE(entry);
    panel->inputLevel->SetText(std::to_string(entry->num_level + 1));
    panel->inputTier->SetText("1");
    panel->ClickSetLevel();
    ASSERT_TRUE(panel->isReady);
    EXPECT_TRUE(panel->isLvEndless);
    Gameplay::GameplayDataManager* data = Gameplay::GameplayDataManager::Instance();
    const auto menu = entry->new_replay_db
                          ? data->GetCurrentMenuDataRowReplay(1, panel->levelLoadData, panel->tierLoadData)
                          : data->GetMenuDataRow(1, panel->levelLoadData, panel->tierLoadData);
    ASSERT_TRUE(menu);
    EXPECT_EQ(panel->txtNumCusMenu->GetText(), std::to_string(data->GetCustomerNumber(*menu)));
    EXPECT_NE(panel->txtNumCusMenu->GetText(), "-1");
}

// Until a restaurant is chosen the panel works on the first one, and names it as the map does.
TEST_F(MapTest, TheDesignersPanelStartsOnTheFirstRestaurantByItsName) {
    CheatRestaurantManager::nameResChoose.clear();
    EnterMap();
    Node::Create("Designers")->AddComponent<CheatRestaurantManager>();
    RunFrames(2);
    EXPECT_EQ(CheatRestaurantManager::idResChoose, 1);
    EXPECT_EQ(CheatRestaurantManager::nameResChoose, I18nExtension::GetTextI18n("REST_NAME_1"));
    EXPECT_FALSE(CheatRestaurantManager::nameResChoose.empty());
}

}  // namespace

#endif
