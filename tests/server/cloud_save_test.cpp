#include "app/guide/tutorial_map_manager.h"
#include "data/save/data_manager.h"
#include "data/save/data_social.h"
#include "engine/net/network.h"
#include "events/tournament/event_ct_api_manager.h"
#include "harness/fake_services.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "server/sync/data_sync_utils.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"

namespace {

using devserver::Fault;

class Cloud : public OnlineTest {
protected:
    // The whole seconds between the bursts of requests to a path. A failing request is a burst of three.
    std::vector<int> Gaps(const std::string& path, int count) {
        std::vector<int> gaps;
        for (int i = 0; i < count; ++i) {
            const size_t before = RequestsTo(path).size();
            const double start = Clock::Time();
            while (RequestsTo(path).size() == before && Clock::Time() < start + 200) RunFor(0.25f);
            gaps.push_back(static_cast<int>(std::lround((Clock::Time() - start) / 5) * 5));
            RunFor(0.25f);
        }
        return gaps;
    }

    // Leaves this device with 7 gems and the cloud with 900, and the choice on the screen.
    void RunIntoConflict() {
        LogIn();
        SignIn("Margot");
        UIUtils::ClearAllGiftBox();
        OtherDevice("Margot").Claim(900, 12);
        SetGems(7);
        DataManager::SetRestaurantLevels(1, 3);
        RunFor(4);
        Tap("btnYes");
        Settle();
    }

    // What the next run of the game starts from: the stored save and flags, a manager with no retry waiting, and
    // no change set.
    static void NextRun() {
        Prefs::Close();
        Prefs::Open();
        APIServerManager::Instance()->ResetRetryPushData();
        DataSyncUtils::ClearSyncDatas();
    }
};

TEST_F(Cloud, ProgressArrivesWholeAndThenAsChanges) {
    SetGems(41);
    LogIn();
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), LoginType::kDevice);
    EXPECT_EQ(CloudGems(), 41);

    SetGems(42);
    RunFor(4);
    EXPECT_EQ(CloudGems(), 42);
    EXPECT_EQ(RequestsTo(kPushPath).back().Field("data_sync"), R"({"cr_i":"{\"ch\":{\"pg\":42}}"})");

    const size_t pushes = RequestsTo(kPushPath).size();
    RunFor(10);
    EXPECT_EQ(RequestsTo(kPushPath).size(), pushes);
}

TEST_F(Cloud, ASecondDeviceGetsThisSaveButNoOtherAccountDoes) {
    SetGems(41);
    LogIn();
    SignIn("Margot");
    const Json snapshot = Json::Parse(OtherDevice("Margot").login["all_data"].AsString());
    EXPECT_EQ(Json::Parse(snapshot["cr_i"].AsString())["pg"].AsInt(), Gems());

    OtherDevice stranger("Theo");
    EXPECT_FALSE(stranger.login.Has("all_data"));
    stranger.login["user_id"] = DataLoginUtils::SyncUserId();
    EXPECT_EQ(stranger.Push(Json::MakeObject(), true)["status"].AsInt(), 1);
    stranger.token = "forged";
    EXPECT_EQ(stranger.Push(Json::MakeObject(), true)["status"].AsInt(), 401);
    EXPECT_EQ(CloudGems(), Gems());
}

TEST_F(Cloud, SigningInTakesTheSaveWithMoreProgress) {
    OtherDevice("Margot").Claim(900, 12);
    LogIn();
    SignIn("Margot");
    EXPECT_EQ(DataManager::GetRestaurantLevels(1), 12);
    EXPECT_EQ(Gems(), 900);

    SetGems(901);
    RunFor(4);
    EXPECT_EQ(CloudGems(), 901);
}

TEST_F(Cloud, ChoosingTheDeviceKeepsItsSaveWhole) {
    RunIntoConflict();
    EXPECT_EQ(TextOf("serverDataItemUI/txtDeviceName"), "Tablet");
    Tap("btnChoose#1");
    RunFor(4);
    EXPECT_EQ(Gems(), 7);
    EXPECT_EQ(CloudGems(), 7);
    EXPECT_FALSE(CloudSave(DataLoginUtils::SyncUserId()).Has("decor_res1"));
    EXPECT_EQ(DataLoginUtils::SyncForceLastDeviceId(), 0);
    EXPECT_TRUE(PopupManager::Instance()->IsNoActivePopup());
}

TEST_F(Cloud, ChoosingTheCloudKeepsItsSaveWhole) {
    RunIntoConflict();
    Tap("btnChoose#2");
    RunFor(4);
    EXPECT_EQ(Gems(), 900);
    EXPECT_EQ(DataManager::GetRestaurantLevels(1), 12);
    EXPECT_EQ(CloudGems(), 900);
    EXPECT_TRUE(CloudSave(DataLoginUtils::SyncUserId()).Has("decor_res1"));
    EXPECT_FALSE(APIServerManager::Instance()->IsChooseData);
}

// Taking the server's save leaves the map's lead to the running tournament as it was; keeping the device's ends it.
TEST_F(Cloud, TakingTheServersSaveLeavesTheLeadToTheTournamentAsItWas) {
    RunIntoConflict();
    EventCT::APIManager::firstTimeLogin = false;
    Tap("btnChoose#2");
    RunFor(4);
    EXPECT_FALSE(EventCT::APIManager::firstTimeLogin);
}

TEST_F(Cloud, KeepingTheDevicesSaveLeadsTheMapNowhereAgain) {
    RunIntoConflict();
    EventCT::APIManager::firstTimeLogin = true;
    Tap("btnChoose#1");
    RunFor(4);
    EXPECT_FALSE(EventCT::APIManager::firstTimeLogin);
}

TEST_F(Cloud, ALogoutLeavesTheOldAccountAlone) {
    DataManager::SetRestaurantLevels(1, 9);
    LogIn();
    SignIn("Margot");
    const int oldUser = DataLoginUtils::SyncUserId();
    const Json oldSave = CloudSave(oldUser);
    for (const std::string& secret :
         {DataLoginUtils::Token(), DataLoginUtils::RefreshToken(), DataManager::GetDataModel().social->fbToken()}) {
        ASSERT_FALSE(secret.empty());
        EXPECT_FALSE(WasLogged(secret));
        for (const std::string& key : Prefs::Keys())
            EXPECT_FALSE(Strings::Contains(Prefs::Describe(key), secret)) << key;
    }

    SetGems(555);
    APIServerManager::Instance()->DoLogOut();
    RunFor(8);
    EXPECT_NE(DataLoginUtils::SyncUserId(), oldUser);
    EXPECT_EQ(DataManager::GetRestaurantLevels(1), 0);
    EXPECT_EQ(CloudSave(oldUser), oldSave);

    SignIn("Margot");
    EXPECT_EQ(DataManager::GetRestaurantLevels(1), 9);
}

// Changes made just before a logout hold the old account's values: none of them waits for the next account's push.
TEST_F(Cloud, ALogoutDropsTheChangesThatWaitForThePush) {
    LogIn();
    SetGems(555);
    ASSERT_TRUE(Strings::Contains(DataSyncUtils::ToJsonLite(), "555"));
    APIServerManager::Instance()->DoLogOut();
    EXPECT_FALSE(Strings::Contains(DataSyncUtils::ToJsonLite(), "555"));
}

// A choice step that waits for the map's load belongs to the account that logged out: the new save never meets it.
TEST_F(Cloud, ALogoutDropsTheChoiceStepThatWaitsForTheLoad) {
    LogIn();
    bool ran = false;
    APIServerManager::Instance()->doChooseDataCb = [&ran] { ran = true; };
    APIServerManager::Instance()->DoLogOut();
    RunFor(4);
    EXPECT_FALSE(ran);
}

// The system's account stays this device's: after a logout its button signs in again without asking, to the same
// account.
TEST_F(Cloud, AfterALogoutTheSystemAccountComesBackWithoutAsking) {
    LogIn();
    int asked = 0;
    platform::Dialogs::SetPresenter([&](const platform::Dialog&, platform::Dialogs::Reply reply) {
        ++asked;
        reply({platform::DialogAnswer::Button::Positive, "Margot"});
    });
    APIServerManager::Instance()->LoginByApple();
    RunFor(4);
    ASSERT_EQ(DataLoginUtils::SyncLoginType(), LoginType::kApple);
    const int account = DataLoginUtils::SyncUserId();

    APIServerManager::Instance()->DoLogOut();
    RunFor(4);
    ASSERT_EQ(DataLoginUtils::SyncLoginType(), LoginType::kDevice);
    APIServerManager::Instance()->LoginByApple();
    RunFor(4);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), LoginType::kApple);
    EXPECT_EQ(DataLoginUtils::SyncUserId(), account);
}

TEST_F(Cloud, FailedLoginsAndPushesWaitLongerEachTime) {
    server.Inject(kLoginPath, Fault::Fail, 9);
    APIServerManager::Instance()->DoLogin();
    RunFor(0.5f);
    EXPECT_EQ(Gaps(kLoginPath, 3), (std::vector{20, 40, 90}));

    RunFor(4);
    server.Inject(kPushPath, Fault::Fail, 15);
    SetGems(77);
    Gaps(kPushPath, 1);
    EXPECT_EQ(Gaps(kPushPath, 5), (std::vector{20, 40, 90, 150, 150}));
    EXPECT_EQ(CloudGems(), 77);
}

// A retried push that finds the device offline leaves pushing off for the rest of the run; the next run's login
// sends the whole save, this run's changes in it.
TEST_F(Cloud, AnHourOfflineDuringARetryLosesNothingAndGoesAtTheNextLaunch) {
    LogIn();
    server.Inject(kPushPath, Fault::Fail, 3);
    SetGems(1);
    RunFor(4);
    Network::SetEnabled(false);
    SetGems(88);
    Prefs::SetString("decor_res1", R"({"2":{"id":2}})");
    Clock::SetTimeScale(20);
    RunFor(180);
    Clock::SetTimeScale(1);
    Network::SetEnabled(true);
    const size_t pushes = RequestsTo(kPushPath).size();
    RunFor(30);
    EXPECT_EQ(RequestsTo(kPushPath).size(), pushes);

    NextRun();
    LogIn();
    EXPECT_EQ(CloudGems(), 88);
    EXPECT_TRUE(CloudSave(DataLoginUtils::SyncUserId()).Has("decor_res1"));
}

TEST_F(Cloud, AStartWithoutNetworkLogsInLater) {
    Network::SetEnabled(false);
    LogIn();
    RunFor(30);
    Network::SetEnabled(true);
    RunFor(30);
    EXPECT_TRUE(DataLoginUtils::IsLoginedServer());
}

// A sign-in that stops the pushes while a retry waits leaves them off for the rest of the run, even once it is
// cancelled; what the player did meanwhile goes whole at the next launch.
TEST_F(Cloud, ACancelledSignInDuringARetryLeavesPushingOffUntilTheNextLaunch) {
    LogIn();
    server.Inject(kPushPath, Fault::Fail, 3);
    SetGems(66);
    RunFor(4);
    const size_t pushes = RequestsTo(kPushPath).size();
    SignIn("");
    SetGems(67);
    RunFor(200);
    EXPECT_EQ(RequestsTo(kPushPath).size(), pushes);

    NextRun();
    LogIn();
    EXPECT_EQ(CloudGems(), 67);
    EXPECT_TRUE(Json::Parse(RequestsTo(kPushPath).back().Field("data_sync"))["cr_i"].IsObject()) << "the whole save";
}

TEST_F(Cloud, WhatAnEarlierRunDidNotPushGoesWithTheNext) {
    LogIn();
    SetGems(99);
    // What survives an exit: the stored mark, but not the change set.
    ASSERT_TRUE(Prefs::GetBool("SyncUnsentChanges"));
    DataSyncUtils::ClearSyncDatas();
    DataSyncUtils::AcknowledgeChanges();
    Prefs::SetBool("SyncUnsentChanges", true);

    RunFor(4);
    EXPECT_EQ(CloudGems(), 99);
    EXPECT_FALSE(Prefs::HasKey("SyncUnsentChanges"));
}

TEST_F(Cloud, ASuccessDoesNotHideAnOverlappingFailure) {
    LogIn();
    const auto first = std::make_shared<bool>(true);
    server.Post(kPushPath, [first](const devserver::Request&) {
        return devserver::Response::Json(Json{{"status", std::exchange(*first, false) ? 1 : 0}}.Write());
    });
    for (const int gems : {1, 2}) {
        SetGems(gems);
        APIServerManager::Instance()->DoSyncData();
    }
    RunFor(25);
    EXPECT_TRUE(Json::Parse(RequestsTo(kPushPath).back().Field("data_sync"))["cr_i"].IsObject());
}

TEST_F(Cloud, BrokenRepliesChangeNothingAndForceNothing) {
    SetGems(41);
    LogIn();
    const int user = DataLoginUtils::SyncUserId();
    const std::string save = DataSyncUtils::ToJson();
    const std::string token = DataLoginUtils::Token();
    const auto login = [&](const char* order, const Json& snapshot) {
        return Json{{"status", 0}, {"data", {{"user_id", user}, {order, 1}, {"all_data", snapshot}}}}.Write();
    };

    for (const std::string& body : std::vector<std::string>{
             R"({"status":0,"data":{"user_id":)",
             R"({"status":0,"data":[1]})",
             R"({"status":0,"data":{"user_id":{}},"accessToken":"a\nb"})",
             R"({"status":0,"data":{"user_id":99999999999}})",
             std::string(100'000, '['),
             login("need_pull", R"({"cr_i":"{\"pg\":5)"),
             login("need_pull", R"({"cr_i":"{\"pg\":[]}"})"),
             login("show_choice_popup", 17),
             login("show_choice_popup", ""),
         }) {
        SCOPED_TRACE(body.substr(0, 100));
        Reply(kLoginPath, body);
        LogIn();
        EXPECT_EQ(DataSyncUtils::ToJson(), save);
        EXPECT_EQ(DataLoginUtils::SyncUserId(), user);
        EXPECT_EQ(DataLoginUtils::Token(), token);
    }
    EXPECT_EQ(TextOf("txtMessage"), Terms::Translate("Server/unreadable"));
    for (const auto& push : RequestsTo(kPushPath)) EXPECT_EQ(push.Field("is_force_update"), "0");
}

TEST_F(Cloud, APullWaitsForTheLoadingSceneToEnd) {
    Templates::Define("Scenes/DownloadData", "<Node/>");
    Scenes::Load("DownloadData");
    Reply(kLoginPath, R"({"status":0,"data":{"user_id":5,"need_pull":1,"all_data":{"cr_i":"{\"pg\":321}"}}})");
    LogIn();
    EXPECT_NE(Gems(), 321);
    Scenes::Load("Blank");
    RunFrames(2);
    EXPECT_EQ(Gems(), 321);
}

TEST_F(Cloud, TheLoginOfferWaitsForAFirstLoginsGiftButNotForAReturningOne) {
    OtherDevice("Margot").Push({{"cr_i", {{"ch", "{}"}}}}, true);
    LogIn();
    for (const auto& [name, staysOpen] : {std::pair{"Margot", false}, {"Theo", true}}) {
        AnswerDialogs(name);
        // The wiped save's map greets a new player with the guided tutorial, which would lie over the offer.
        TutorialMapManager::Instance()->HideTut();
        PopupManager::Open(UIConstants::UIRecomentLogin);
        Settle();
        Tap("btnFacebook");
        RunFor(0.5f);
        EXPECT_EQ(PopupManager::Instance()->IsActivePopup(UIConstants::UIRecomentLogin), staysOpen);
        EXPECT_EQ(UIUtils::AnyGiftBoxActive(), staysOpen);
        APIServerManager::Instance()->DoLogOut();
        RunFor(4);
        // The pulled save brought the map back, and with the tables its guided tutorials, which would cover the offer.
        TutorialMapManager::ListTutorial.clear();
        TutorialMapManager::Instance()->HideTut();
    }
}

}  // namespace
