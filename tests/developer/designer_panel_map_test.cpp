// The designers' panel is a developer tool, tested where it is built.
#if VELMORA_DEVELOPER_TOOLS

#include "developer/panel/cheat_restaurant_manager.h"
#include "events/special/special_event_manager.h"
#include "events/special/table_special_event.h"
#include "harness/map_test.h"
#include "kitchen/level_data/gameplay_data_manager.h"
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

}  // namespace

#endif
