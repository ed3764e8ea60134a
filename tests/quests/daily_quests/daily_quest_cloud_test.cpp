#include "data/records/data_daily_quest.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "quests/daily_quests/daily_quest_context.h"
#include "quests/daily_quests/daily_quest_manager.h"
#include "quests/daily_quests/daily_quest_segment.h"
#include "server/login/api_server_manager.h"
#include "server/online_test.h"
#include "ui/popups/popup_manager.h"

namespace {

// The day's quests, their progress and the week's points travel with the cloud save.
class DailyQuestCloud : public OnlineTest {};

TEST_F(DailyQuestCloud, TheQuestsArriveOnAnotherDevice) {
    DataManager::GetDataRes(4)->SetUnlockState(1);
    DataManager::SetRestaurantLevels(4, 3);
    LogIn();
    SignIn("Margot");
    DailyQuestManager::Instance()->ResetInit();
    const std::vector<int> quests = DailyQuestManager::listQuestIdsActive;
    ASSERT_EQ(quests.size(), 3u);

    DailyQuestManager::TrackAddTopping(15);
    PopupManager::Open(UIConstants::UIDailyQuest);
    RunFor(0.6f);
    Tap("btnClaim");
    RunFor(4);
    const std::vector<int> after = DailyQuestManager::listQuestIdsActive;
    ASSERT_NE(after, quests);

    // What a second phone signing in to the same account is handed.
    const Json snapshot = Json::Parse(OtherDevice("Margot").login["all_data"].AsString());
    const Json values = Json::Parse(snapshot["dl_quest_s"].AsString());
    EXPECT_EQ(values["list_ids"].AsString(), WriteJson(after));
    EXPECT_EQ(Json::Parse(snapshot["dl_quest_i"].AsString())["segment_point"].AsInt(), 1);
    EXPECT_TRUE(Json::Parse(snapshot["dl_quest"].AsString()).Has(std::to_string(after[0])));

    // This device forgets everything at a logout, and has it all back when it signs in again.
    PopupManager::Instance()->ClearAllPopWindows();
    APIServerManager::Instance()->DoLogOut();
    RunFor(8);
    EXPECT_EQ(DailyQuestSegment::GetPoint(), 0);
    SignIn("Margot");
    EXPECT_EQ(DailyQuestManager::listQuestIdsActive, after);
    EXPECT_EQ(DailyQuestSegment::GetPoint(), 1);
    EXPECT_EQ(DailyQuestContext::Store().GetModelData(after[1]).score, 0);
}

}  // namespace
