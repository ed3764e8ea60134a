/*
 * Runs the tour against the test server, from login through fetching the event and its level file
 * to pushing and pulling progress. Most tests log in, fetch the tour, change a store and let time
 * run so that the delayed requests go out, then read what the server received. The rule behind the
 * sync tests is that the server's copy is read before anything is pushed, so that an empty or
 * foreign device state cannot replace it. The last test watches adverts for lives.
 */
#include "harness/fake_services.h"
#include "kitchen/level_data/gameplay_data_manager.h"
#include "server/api/api_handler.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "server/sync/world_tour_user_data_utils.h"
#include "shop/ads/iron_source_controller.h"
#include "ui/popups/popup_manager.h"
#include "world_tour/lives/world_tour_heart_controller.h"
#include "world_tour/tour/world_tour_user_data_manager.h"
#include "world_tour/tour_fixture.h"

namespace {

using Manager = WorldTourManager;
using Lives = WorldTourHeartController;

class TourOnline : public OnlineTest {
protected:
    // The base here is OnlineTest, so the tour's set-up is borrowed through the static function
    // instead of inherited.
    TourOnline() { TourTest::OpenTour(); }

    // What the map would do once the event is asked for.
    void FetchTour() {
        APIHandler::SendPost(APIWorldTourGetAll(), &Manager::OnFetchEventResult);
        RunFor(3);
    }
    static DataWorldTour& Stages() { return *DataManager::GetDataModel().dataWorldTour; }
    static DataWorldTourProgress& Progress() { return *DataManager::GetDataModel().dataWorldTourProgress; }
    // Gives the field of the latest push, or empty text when there was none, so a missing push
    // fails a comparison instead of reading the back of an empty list.
    std::string LastPushed(const std::string& field) const {
        const auto pushes = RequestsTo("/apix/world_tour_data_sync");
        return pushes.empty() ? std::string() : pushes.back().Field(field);
    }
};

TEST_F(TourOnline, TheLevelFileChangesACopyOfTheLevelAndIsKeptWithItsVersion) {
    LogIn();
    FetchTour();
    ASSERT_TRUE(Manager::HasAllData());
    ASSERT_TRUE(Manager::worldTourFileData.has_value());
    // The version is stored beside the saved file, which lets the two be matched later.
    EXPECT_EQ(DataManager::GetDataModel().downloadKey->GetInt("world_tour_ver"), 1);
    EXPECT_TRUE(Files::Exists(Manager::GetFilePath("/files/world_tour/wt1.json")));

    const std::optional<Gameplay::GameplayDataRow> tour = Manager::MakeTourRow(1, 1, 1);
    ASSERT_TRUE(tour.has_value());
    EXPECT_EQ(tour->winScore, 15);
    // The level of the same number is left as it was.
    EXPECT_EQ(Gameplay::GameplayDataManager::Instance()->GetGameplayData(1, 1, 1)->winScore, 20);
    // A level without a row of its own gives no tour row, as there is nothing to copy.
    EXPECT_FALSE(Manager::MakeTourRow(1, 99, 1).has_value());
}

TEST_F(TourOnline, TheTourOfAGetAllReplyHasItsLevelFileRead) {
    Reply("/apix/world_tour_get_all", kTourReply);
    LogIn();
    FetchTour();
    ASSERT_TRUE(Manager::worldTourFileData.has_value());
    EXPECT_EQ(Manager::MakeTourRow(1, 1, 1)->winScore, 15);
}

TEST_F(TourOnline, TheLevelFileComesFromTheAddressTheEventNamesAndAFailedDownloadKeepsTheOneRead) {
    LogIn();
    FetchTour();
    ASSERT_TRUE(Manager::worldTourFileData.has_value());

    WorldTourEventData& event = *Manager::worldTourData->event_data;
    // The version goes up together with the address, so the file already read no longer matches
    // the event and a download is due.
    event.file_url = "/files/world_tour/none.json";
    event.file_version = 2;
    Manager::LoadWorldTourData();
    RunFor(2);
    ASSERT_TRUE(Manager::worldTourFileData.has_value());
    // The score of 15 still comes from the first file; the ordinary row would give 20.
    EXPECT_EQ(Manager::MakeTourRow(1, 1, 1)->winScore, 15);

    // Emptied first, so that a value found afterwards can only come from this load.
    Manager::worldTourFileData.reset();
    // The event may name a full address as well as the bare path used above.
    event.file_url = server.Url("/files/world_tour/wt1.json");
    Manager::LoadWorldTourData();
    RunFor(2);
    ASSERT_TRUE(Manager::worldTourFileData.has_value());
    EXPECT_TRUE(Files::Exists(Manager::GetFilePath(event.file_url)));
}

TEST_F(TourOnline, ProgressGoesToTheServerWholeAndComesBackToAnEmptyDevice) {
    LogIn();
    FetchTour();
    Stages().SetLevelStage(4, 2, 1);
    Progress().SetTotalStars(1);
    RunFor(4);
    // The push is marked as forced and carries the whole record, including the levels still at
    // zero.
    EXPECT_EQ(LastPushed("is_force_update"), "1");
    EXPECT_EQ(LastPushed("data_text"), R"({"ch":"{\"4\":{\"rest_id\":4,\"lvl1\":0,\"lvl2\":1,\"lvl3\":0}}"})");

    // A new data folder: the stores start empty, and the server's copy fills them.
    WorldTourUserDataManager::ResetWorldTourData();
    // Proves that the stores are empty, so the values checked below must have come from the
    // server.
    EXPECT_EQ(Stages().GetLevelStage(4, 2), 0);
    WorldTourUserDataManager::DoGetUserData();
    RunFor(2);
    EXPECT_EQ(Stages().GetLevelStage(4, 2), 1);
    EXPECT_EQ(Progress().TotalStars(), 1);
}

TEST_F(TourOnline, ACopyThatCouldNotBeFetchedIsAskedAgainAndThenTheProgressIsPushed) {
    LogIn();
    // A non-zero status makes the fetch fail, so the device does not know what the server holds.
    Reply("/apix/world_tour_data_get_info", R"({"status":1,"msg":"busy"})");
    FetchTour();
    Stages().SetLevelStage(4, 2, 1);
    RunFor(4);
    // The local change has to wait: pushing it now could overwrite progress that was never seen.
    EXPECT_TRUE(RequestsTo("/apix/world_tour_data_sync").empty());
    EXPECT_GE(RequestsTo("/apix/world_tour_data_get_info").size(), 2u);

    Reply("/apix/world_tour_data_get_info",
          R"({"status":0,"msg":"","data":{"data":{"4":{"rest_id":4,"lvl1":1,"lvl2":1,"lvl3":0}}}})");
    RunFor(4);
    // Level 1 was never raised on this device, so its stage shows that the server's copy has
    // arrived.
    EXPECT_EQ(Stages().GetLevelStage(4, 1), 1);
    Stages().SetLevelStage(4, 3, 1);
    RunFor(4);
    // The push joins both sources: level 1 from the server and level 3 from the change just made.
    EXPECT_EQ(LastPushed("data_text"), R"({"ch":"{\"4\":{\"rest_id\":4,\"lvl1\":1,\"lvl2\":1,\"lvl3\":1}}"})");
}

TEST_F(TourOnline, ALogoutNeverPushesOneAccountsTourOverAnother) {
    LogIn();
    SignIn("Margot");
    FetchTour();
    Stages().SetLevelStage(1, 1, 2);
    RunFor(4);
    // The id and the pushed text are kept as the measure for every later push made under this
    // account.
    const int margot = DataLoginUtils::SyncUserId();
    const std::string margotsTour = LastPushed("data_text");
    // With an empty text the comparison at the end would prove nothing.
    ASSERT_FALSE(margotsTour.empty());

    // A push that failed leaves the force flag; a logout must not carry it to the next account.
    WorldTourUserDataUtils::SetNeedRetryPush();
    APIServerManager::Instance()->DoLogOut();
    RunFor(6);
    // The logout empties the stores, so the next account does not start with these stages.
    EXPECT_EQ(Stages().GetLevelStage(1, 1), 0);
    EXPECT_FALSE(WorldTourUserDataManager::IsWaitingFetchingData());
    EXPECT_NE(DataLoginUtils::SyncUserId(), margot);

    // The first change after the switch reads the server's copy before anything is pushed.
    SignIn("Margot");
    EXPECT_EQ(DataLoginUtils::SyncUserId(), margot);
    // Any write asks for a sync. Just after the switch the stores are empty, so a push made before
    // the fetch would wipe the account's stages.
    Progress().SetInt("intro", 1);
    RunFor(8);
    EXPECT_EQ(Stages().GetLevelStage(1, 1), 2);
    // The list covers the whole test and also holds pushes of the other account, hence the filter
    // by user id.
    for (const auto& push : RequestsTo("/apix/world_tour_data_sync")) {
        if (push.Field("user_id") == std::to_string(margot)) EXPECT_EQ(push.Field("data_text"), margotsTour);
    }
}

TEST_F(TourOnline, AnAdvertGivesALifeInTheFrameOfItsRewardAndTwoADay) {
    LogIn();
    // The fake has to be in place before DoInit, so that the controller sets itself up with it.
    auto& ads = platform::Adverts::Replace<FakeAdverts>();
    IronSourceController::Instance()->DoInit();
    Progress().SetTotalHearts(0);
    for (int watched = 1; watched <= 2; ++watched) {
        ads.MakeReady();
        PopupManager::Open(UIConstants::UIBuyHeartWorldTour);
        Settle();
        Tap("btnWatchAds");
        RunFor(0.6f);
        ASSERT_EQ(ads.shows.size(), static_cast<size_t>(watched));
        ads.listener.onRewarded(platform::AdKind::Rewarded);
        ads.listener.onClosed(platform::AdKind::Rewarded);
        // One frame is all that is allowed: the life and the daily count must not wait for the
        // reward window, which is looked for a second later.
        RunFrames(1);
        EXPECT_EQ(Lives::GetCurrentHeart(), 1);
        EXPECT_EQ(Progress().GetInt("watch_ads_c"), watched);
        RunFor(1);
        EXPECT_TRUE(Shows("UIRewardHeartWorldTour"));
        Tap("UIRewardHeartWorldTour/root/btnClose");
        RunFor(1);
        // Back to zero, so that the second pass again expects exactly one life.
        Progress().SetTotalHearts(0);
    }
    PopupManager::Open(UIConstants::UIBuyHeartWorldTour);
    Settle();
    // After two adverts the window offers only the purchase with gems.
    EXPECT_FALSE(Shows("btnWatchAds"));
    EXPECT_TRUE(Shows("btnBuy"));
}

}  // namespace
