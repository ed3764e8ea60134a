#include "events/tournament/ui_quest.h"
#include "data/save/data_manager.h"
#include "harness/game_test.h"
#include "server/login/data_login_utils.h"
#include "social/profile/profile_manager.h"
#include "ui/popups/popup_manager.h"

// Play asks for a name once a run: after the profile window has been offered, a player still called "Chef" goes on.
TEST_F(GameTest, TheQuestsPlayAsksForANameOnceARun) {
    DataManager::SetRestaurantLevels(4, 20);
    DataLoginUtils::SetSyncFullName("Chef");
    for (const bool offered : {false, true}) {
        ProfileManager::SetHaveShowPopup(offered);
        const auto quest = PopupManager::Open<UIQuest>(UIConstants::UIQuestEventCT);
        ASSERT_TRUE(quest);
        RunFor(0.6f);
        quest->OnClickBtnPlay();
        RunFor(0.6f);
        EXPECT_EQ(Shows("UIUserProfile"), !offered) << offered;
        PopupManager::Instance()->DestroyUIPopup(UIConstants::UIUserProfile);
        PopupManager::Instance()->DestroyUIPopup(UIConstants::UIQuestEventCT);
        RunFor(0.6f);
    }
}
