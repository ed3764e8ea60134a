/*
 * Checks when a special event shows, how long it has left and what progress it keeps, without
 * opening a window. Each test starts from a made-up event handed to SpecialEventManager, moves the
 * server clock where it matters, then changes gates, levels or claims and reads the manager's
 * answers. Progress is saved under the event's id, so some tests also look into dataEvtFood or
 * Prefs to see what was really stored. The last test turns to the shipped table instead.
 */
#include "events/special/special_event_manager.h"
#include "data/records/data_event_food.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "events/special/table_special_event.h"
#include "foundation/time/time_utils.h"
#include "harness/game_test.h"

using EventSP::SpecialEventManager;

namespace {

// An event open to every player, in the café, from a moment the test can stand on either side of.
std::shared_ptr<EventSP::EventData> OpenEvent(std::vector<int> rewardLevels = {3, 6, 10}) {
    auto event = std::make_shared<EventSP::EventData>();
    // The id keys the saved progress: tests below look up 7 in the records and use 8 for another
    // event.
    event->event_id = 7;
    event->unlockBtn = event->unlockLevel = LevelConfigure(1, 0, 1);
    event->restaurantId = event->rest_id = 1;
    event->time_from = "2027/01/01 00:00:00";
    event->time_to = "2027/01/31 00:00:00";
    for (int level : rewardLevels) event->reward_state.push_back({.num_level = level});
    return event;
}

class SpecialEventManagerTest : public GameTest {
protected:
    // The clock is left alone here, so a test that needs a running event calls At first.
    SpecialEventManagerTest() { SpecialEventManager::SetEventData(OpenEvent()); }
    static void At(DateTime now) { TimeUtils::SyncServerTime(now); }
};

}  // namespace

TEST_F(SpecialEventManagerTest, TimeLeftFollowsTheServerClock) {
    EXPECT_EQ(SpecialEventManager::GetTimeRemainingEvent(), 0) << "before the server's time is known";
    EXPECT_FALSE(SpecialEventManager::IsShowEvent());

    // The end itself is already outside: 23:00 on the 30th leaves 3600 seconds, midnight leaves 0.
    // A second before the start gives 0 too, so an event still to come does not count down.
    const struct {
        DateTime now;
        int left;
    } cases[] = {
        {DateTime(2026, 12, 31, 23, 59, 59), 0},
        {DateTime(2027, 1, 30, 23, 0, 0), 3600},
        {DateTime(2027, 1, 31), 0},
    };
    for (const auto& [now, left] : cases) {
        At(now);
        EXPECT_EQ(SpecialEventManager::GetTimeRemainingEvent(), left) << now.ToString();
        EXPECT_EQ(SpecialEventManager::IsShowEvent(), left > 0);
    }

    auto broken = OpenEvent();
    broken->time_to = "31/01/2027";
    SpecialEventManager::SetEventData(broken);
    EXPECT_EQ(SpecialEventManager::GetTimeRemainingEvent(), 0);
}

TEST_F(SpecialEventManagerTest, TheButtonWaitsForItsGateAndBundles) {
    At(DateTime(2027, 1, 10));
    auto event = OpenEvent();
    event->require_bundles_ver["Restaurant_1000/atlas1000"] = 2;
    SpecialEventManager::SetEventData(event);
    EXPECT_FALSE(SpecialEventManager::IsShowEvent()) << "a file never installed counts as version 0";
    DataManager::GetDataModel().downloadKey->SetInt("Restaurant_1000/atlas1000", 2);
    EXPECT_TRUE(SpecialEventManager::IsShowEvent());

    // The manager shares this object, so edits act without another SetEventData. The two gates
    // part here: unlockLevel holds back the popup, unlockBtn the button itself.
    event->unlockLevel = LevelConfigure(4, 5, 1);
    EXPECT_TRUE(SpecialEventManager::IsShowEvent()) << "the button shows before the event can be played";
    EXPECT_FALSE(SpecialEventManager::IsShowEventPopup());
    event->unlockBtn = LevelConfigure(4, 2, 1);
    EXPECT_FALSE(SpecialEventManager::IsShowEvent());
}

TEST_F(SpecialEventManagerTest, CompletingKeepsTheButtonButEndsThePopup) {
    At(DateTime(2027, 1, 10));
    // Asking has an effect: the first call spends the one automatic popup.
    EXPECT_TRUE(SpecialEventManager::CanAutoPopupFirstTime());
    EXPECT_FALSE(SpecialEventManager::CanAutoPopupFirstTime());

    // 10 is the last gift of the default path, so claiming it completes the event; the repeated
    // claim must not add a second entry.
    SpecialEventManager::SetKeyClaimGift(10);
    SpecialEventManager::SetKeyClaimGift(10);
    EXPECT_TRUE(SpecialEventManager::IsCompleteEvent());
    EXPECT_TRUE(SpecialEventManager::IsShowEvent());
    EXPECT_FALSE(SpecialEventManager::IsShowEventPopup());
    EXPECT_EQ(DataManager::GetDataModel().dataEvtFood->GetModelData(7).clg, std::vector<int>{10});
}

// A path whose last gift comes before its last level must still store every win up to its end.
TEST_F(SpecialEventManagerTest, StoresWinsUpToThePathsEndWhateverItsGifts) {
    for (const std::vector<int>& gifts : {std::vector<int>{3, 6}, std::vector<int>{}}) {
        // Without a fresh record, the 10 stored for the first list would satisfy the check for the
        // second even if nothing were saved.
        Prefs::DeleteKey("evt_collect");
        DataManager::GetDataModel().dataEvtFood->LoadAllDatas();
        SpecialEventManager::SetEventData(OpenEvent(gifts));
        SpecialEventManager::SetLevel(10);
        EXPECT_EQ(SpecialEventManager::GetLevel(), 10);
        SpecialEventManager::SetLevel(11);
        EXPECT_EQ(SpecialEventManager::GetLevel(), 10);
    }
}

TEST_F(SpecialEventManagerTest, AnotherEventsProgressStaysAsItWas) {
    SpecialEventManager::SetLevel(4);
    auto next = OpenEvent();
    next->event_id = 8;
    SpecialEventManager::SetEventData(next);
    EXPECT_EQ(SpecialEventManager::GetLevel(), 0);
    SpecialEventManager::SetLevel(2);
    EXPECT_EQ(DataManager::GetDataModel().dataEvtFood->GetLevel(7), 4);
}

TEST_F(SpecialEventManagerTest, AnUnreadableSaveIsKeptBeforeItIsWrittenOver) {
    // The JSON breaks off inside the record and cannot be parsed. The next write has to copy it
    // aside before storing level 1 in its place.
    Prefs::SetString("evt_collect", R"({"7":{"level":)");
    DataManager::GetDataModel().dataEvtFood->LoadAllDatas();
    SpecialEventManager::SetLevel(1);
    EXPECT_EQ(Prefs::GetString("evt_collect.unreadable"), R"({"7":{"level":)");
    EXPECT_EQ(SpecialEventManager::GetLevel(), 1);
}

TEST_F(SpecialEventManagerTest, TheShippedTableCloses) {
    const auto table = TableSpecialEvent::LoadCfg();
    ASSERT_TRUE(table && table->data);
    const EventSP::EventData& event = *table->data;
    ASSERT_FALSE(event.reward_state.empty());
    EXPECT_EQ(event.reward_state.back().num_level, event.num_level);
}
