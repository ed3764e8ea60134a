#include "data/hearts/heart_controller.h"
#include "data/records/data_app_request.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "engine/audio/audio_source.h"
#include "engine/net/http.h"
#include "engine/render/camera.h"
#include "foundation/events/event_manager.h"
#include "foundation/events/notification_center.h"
#include "harness/fake_services.h"
#include "platform/desktop/simulated_account.h"
#include "server/api/api_result_base.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "server/social_platform/facebook_manager.h"
#include "server/social_platform/social_platform_manager.h"
#include "social/friends/facebook_friend_controller.h"
#include "social/friends/friend_controller.h"
#include "social/friends/ui_social_friend.h"
#include "social/lives/heart_windows.h"
#include "social/profile/api_user_trophy_manager.h"
#include "social/teams/member_item_controller.h"
#include "social/teams/social_controller.h"
#include "social/teams/social_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"

namespace {

std::string SocialId(const std::string& name) {
    return platform::SimulatedAccount::Named("social", name).id;
}

// Ann plays here; Bob is a friend on another phone, who signed in with the same network first.
class FriendsOnline : public OnlineTest {
protected:
    FriendsOnline() : bob("Bob") { SignIn("Ann"); }

    // What Bob's phone sends to the network, as himself.
    Json BobSends(const std::string& path, HttpForm form) {
        const HttpRequest request =
            HttpRequest::Post(server.Url(path), form).Header("Authorization", "Bearer " + bob.token).Send();
        EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
        return Json::Parse(request.Body());
    }

    void BobSendsLives(const char* type) {
        HttpForm form;
        form.Add("to", SocialId("Ann"));
        form.Add("data", Json{{"type", type}, {"userId", 0}}.Write());
        BobSends("/social/app_request", form);
    }

    Json BobsRequests() {
        HttpForm form;
        form.Add("method", "GET");
        form.Add("path", "me/apprequests?limit=1000");
        return BobSends("/social/query", form)["data"];
    }

    template <class Window>
    Ref<Window> Show(const char* path) {
        const auto window = PopupManager::Open<Window>(path);
        RunFor(2);
        return window;
    }

    OtherDevice bob;
};

TEST_F(FriendsOnline, TheFriendShowsWithStarsAndAskedLivesArriveAndAreTakenOnce) {
    ASSERT_EQ(DataLoginUtils::SyncLoginType(), LoginType::kFacebook);
    const auto friends = Show<UISocialFriend>(UIConstants::UISocialFriend);
    ASSERT_EQ(UISocialFriend::currentFriendsData.size(), 1u);
    EXPECT_EQ(UISocialFriend::currentFriendsData[0]->username, SocialId("Bob"));
    EXPECT_TRUE(friends->rootBtn->IsActiveSelf());
    EXPECT_TRUE(Shows("btnLogin")) << "the settings allow a login";
    friends->OnClickBtnClose();
    RunFor(1);

    // Ann asks Bob, and he is not askable again today.
    const auto ask = Show<AskHeartController>(UIConstants::UIAskHeart);
    ASSERT_EQ(ask->memberDatas.size(), 1u);
    Tap("friend_item/btnComponent");
    Tap("btnAsk");
    RunFor(2);
    const Json asks = BobsRequests();
    ASSERT_EQ(asks.Size(), 1);
    EXPECT_EQ(Json::Parse(asks.Items()[0]["data"].AsString())["userId"].AsInt(), DataLoginUtils::SyncUserId());
    EXPECT_TRUE(ask->memberDatas.empty());
    EXPECT_TRUE(ask->txtComeBack->IsActiveSelf());
    ask->OnClickBtnClose();
    RunFor(1);

    // Bob answers. With five hearts Ann reads that her lives are full, and the life waits for her.
    BobSendsLives("send_lives");
    HeartController::SetNumHeart(5);
    const auto accept = Show<AcceptHeartController>(UIConstants::UIAcceptHeart);
    ASSERT_EQ(accept->fBAppRequestDatas.size(), 1u);
    Tap("friend_item/btnAccept");
    RunFor(0.5f);
    EXPECT_TRUE(Shows("UITips"));
    EXPECT_EQ(TextOf("UITips"), "Your lives are full already.");
    {
        const std::vector<Ref<TipText>> tips = Find("friend_item/btnAccept").GetComponentsInChildren<TipText>();
        ASSERT_EQ(tips.size(), 1u);
        const Text& words = *tips.front()->txtMsg;
        const Rect letters = (Camera::View() * words.node().WorldTransform()).Bounds(words.TextBounds());
        EXPECT_TRUE(letters.Intersection(Camera::ScreenRect(Find("friend_item/btnAccept"))).IsEmpty())
            << "over the button's word";
    }
    EXPECT_EQ(HeartController::GetCurrentHeart(), 5);
    ASSERT_EQ(accept->fBAppRequestDatas.size(), 1u);

    // With four she takes it and has five, and the request is gone.
    HeartController::SetNumHeart(4);
    Tap("friend_item/btnAccept");
    RunFor(2);
    EXPECT_EQ(HeartController::GetCurrentHeart(), 5);
    EXPECT_TRUE(accept->fBAppRequestDatas.empty());
    EXPECT_TRUE(accept->noAcceptRequests->IsActiveSelf());
}

// The friends window's list emptied by a reset leaves the ask window nobody to ask, not the last account's friends;
// with friends counted on the network it says to come back later.
TEST_F(FriendsOnline, AnEmptiedFriendsListLeavesTheAskWindowNobodyToAsk) {
    Show<UISocialFriend>(UIConstants::UISocialFriend)->OnClickBtnClose();
    RunFor(1);
    const auto ask = Show<AskHeartController>(UIConstants::UIAskHeart);
    ASSERT_EQ(ask->memberDatas.size(), 1u);
    ASSERT_GE(SocialPlatformManager::Instance()->facebookManager->GetFBFriendCount(), 1);
    UISocialFriend::currentFriendsData.clear();
    NotificationCenter::DefaultCenter()->PostNotification(NotificationCenterEvent::MEMBER_DATA_LOAD);
    EXPECT_TRUE(ask->memberDatas.empty());
    ask->Init();
    EXPECT_TRUE(ask->txtComeBack->IsActiveSelf());
    EXPECT_TRUE(ask->btnAskDis->IsActiveSelf());
}

// The login clicks as it opens its window; the lives buttons make no click of their own.
TEST_F(FriendsOnline, OnlyTheLoginOfTheFriendsButtonsClicks) {
    const auto clicks = [] {
        const Ref<Node> player = Scenes::FindNode("Sound_Click_Button");
        const Ref<AudioSource> source = player ? player->GetComponent<AudioSource>() : nullptr;
        return source && source->IsPlaying();
    };
    Show<UISocialFriend>(UIConstants::UISocialFriend);
    Tap("btnLogin");
    EXPECT_TRUE(clicks());
    PopupManager::Instance()->ClearAllPopWindows();
    RunFor(2);
    ASSERT_FALSE(clicks());
    for (const char* button : {"btnAsk", "btnSend", "btnAccept"}) {
        Show<UISocialFriend>(UIConstants::UISocialFriend);
        Tap(button);
        EXPECT_FALSE(clicks()) << button;
        PopupManager::Instance()->ClearAllPopWindows();
        RunFor(2);
    }
}

TEST_F(FriendsOnline, AFriendsAskIsAnsweredAndEveryAskOfHisGoes) {
    BobSendsLives("ask_lives");
    const auto send = Show<SendHeartController>(UIConstants::UISendHeart);
    ASSERT_EQ(send->fBAppRequestDatas.size(), 1u);
    Tap("btnSelectAll");
    Tap("btnSend");
    RunFor(3);
    const Json lives = BobsRequests();
    ASSERT_EQ(lives.Size(), 1);
    EXPECT_EQ(Json::Parse(lives.Items()[0]["data"].AsString())["type"].AsString(), "send_lives");
    EXPECT_TRUE(send->noRequests->IsActiveSelf());
}

// A reply that lists requests sets the rows, even to none; one that lists nothing, or whose list does not read, leaves
// them; one that is not JSON or has no list changes nothing at all.
TEST_F(FriendsOnline, TheSendWindowReadsTheNetworksRepliesAsTheyCome) {
    const auto send = Show<SendHeartController>(UIConstants::UISendHeart);
    const std::string me = SocialId("Ann");
    const auto request = [&](const std::string& id, const std::string& to, const char* type) {
        return Json{{"id", id},
                    {"data", Json{{"type", type}, {"userId", 0}}.Write()},
                    {"from", {{"id", "b"}, {"name", "Bob"}}},
                    {"to", {{"id", to}, {"name", "Ann"}}}};
    };
    const auto reply = [](Json data) { return Json{{"data", std::move(data)}}.Write(); };
    struct Case {
        std::string raw;
        size_t rows;
        bool noRequests;
    };
    send->fBAppRequestDatas.clear();
    send->noRequests->SetActive(false);
    for (const Case& c : std::vector<Case>{
             {"not json", 0, false},
             {"{}", 0, false},
             {reply(Json::MakeArray()), 0, true},
             {reply(Json::MakeArray({request("1", me, "ask_lives"), request("2", me, "ask_lives")})), 1, false},
             {reply("a text"), 1, false},
             {reply(Json::MakeArray({request("3", "someone else", "ask_lives"), request("4", me, "send_lives")})), 0,
              true},
         }) {
        send->GetAppRequestsCallBack({.raw = c.raw});
        EXPECT_EQ(send->fBAppRequestDatas.size(), c.rows) << c.raw;
        EXPECT_EQ(send->noRequests->IsActiveSelf(), c.noRequests) << c.raw;
    }
}

TEST_F(FriendsOnline, TheTeamWindowsFriendsPageFillsItsRowsAfterALoginAndEmptiesAtLogout) {
    FriendController::memberDatas.clear();
    UIUtils::OpenSocial(SOCIAL_TAB::JOIN_TEAM);
    RunFor(1);
    const Ref<SocialController> social = SocialController::Instance();
    ASSERT_TRUE(social && social->friendCtrl);
    const Ref<FriendController> page = social->friendCtrl;
    // No button of the window chooses the page.
    EXPECT_FALSE(page->IsActiveSelf());
    EventManager::onAfterLoginEvent.Raise(nullptr, false);
    RunFor(2);
    EXPECT_TRUE(FriendController::memberDatas.empty());
    EventManager::onAfterLoginEvent.Raise(std::make_shared<APIResultBase>(), false);
    // The page waits for its friends over the team window, and stops waiting when they come.
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UILoadingTime));
    RunFor(2);
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UILoadingTime));
    ASSERT_EQ(FriendController::memberDatas.size(), 1u);
    EXPECT_EQ(FriendController::memberDatas[0]->username, SocialId("Bob"));
    EXPECT_TRUE(page->rootBtn->IsActiveSelf());
    social->OpenTab(SOCIAL_TAB::DEFAULT);
    RunFor(1);
    const auto rows = page->node().GetComponentsInChildren<FriendItemController>(false);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->txtName->GetText(), FriendController::memberDatas[0]->name);
    EXPECT_FALSE(rows[0]->txtName->GetText().empty());
    EventManager::onLogoutEvent.Raise();
    EXPECT_TRUE(FriendController::memberDatas.empty());

    // The page goes with the window: a login on the bare map makes nobody wait.
    social->OnClickBtnClose();
    RunFor(1);
    EventManager::onAfterLoginEvent.Raise(std::make_shared<APIResultBase>(), false);
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UILoadingTime));
}

TEST_F(FriendsOnline, ALivesWindowFromTheFriendsPageClosesTheTeamWindowAndHandsBackToItsRankings) {
    UIUtils::OpenSocial(SOCIAL_TAB::JOIN_TEAM);
    RunFor(1);
    const Ref<SocialController> social = SocialController::Instance();
    ASSERT_TRUE(social && social->friendCtrl);
    social->friendCtrl->OnClickBtnSend();
    RunFor(2);
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UISocial));
    const auto send = PopupManager::Instance()->GetActiveUIPopup(UIConstants::UISendHeart);
    ASSERT_TRUE(send && PopupManager::Instance()->IsActivePopup(UIConstants::UISendHeart));
    send->OnClickBtnClose();
    RunFor(2);
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UISocial));
    EXPECT_EQ(SocialController::Instance()->currentTab, SOCIAL_TAB::LEADERBOARD);
}

TEST_F(FriendsOnline, TheNetworksFriendsWindowShowsEveryFriendAndTheOnesWhoPlayFromTheCache) {
    Show<UISocialFriend>(UIConstants::UISocialFriend);
    auto& cache = SocialPlatformManager::Instance()->facebookManager->fbFriendDatas;
    ASSERT_FALSE(cache.empty());
    cache.push_back({"900001", "Cleo"});
    const auto window = Show<FacebookFriendController>(FacebookFriendController::kTemplate);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->memberDatas.empty());
    window->Init();
    RunFor(1);
    ASSERT_EQ(window->memberDatas.size(), cache.size());
    const auto bob = std::find_if(window->memberDatas.begin(), window->memberDatas.end(),
                                  [&](const auto& m) { return m->username == SocialId("Bob"); });
    ASSERT_NE(bob, window->memberDatas.end());
    EXPECT_NE((*bob)->id, 0);
    EXPECT_EQ(window->memberDatas.back()->name, "Cleo");
    EXPECT_EQ(window->node().GetComponentsInChildren<MemberItemController>(false).size(), cache.size());
}

// The asks are read once a run: a logout wipes their stored key, but a friend asked today stays asked until the game
// restarts, and the next ask writes the day back with the new one.
TEST_F(FriendsOnline, ALogoutKeepsTodaysAsksForTheRestOfTheRun) {
    DataAppRequest& asks = *DataManager::GetDataModel().dataAppRequest;
    asks.SaveData({.id = SocialId("Bob"), .time = AskHeartController::Today()});
    EventManager::onLogoutEvent.Raise();
    Prefs::SetString(asks.GetStorageKey(), "{}");
    EXPECT_EQ(asks.GetAppRequestData(SocialId("Bob")).time, AskHeartController::Today());
    asks.SaveData({.id = SocialId("Cleo"), .time = AskHeartController::Today()});
    const Json stored = Json::Parse(Prefs::GetString(asks.GetStorageKey()));
    EXPECT_TRUE(stored.Has(SocialId("Bob")) && stored.Has(SocialId("Cleo"))) << stored.Write();
}

TEST_F(FriendsOnline, TrophiesComeFromTheServerAndAFailureStillOpensTheWindow) {
    APIUserTrophyManager::dicPlayerTrophy.reset();
    bool loaded = false;
    APIUserTrophyManager::GetPlayerTrophy([&] { loaded = true; });
    RunFor(1);
    EXPECT_TRUE(loaded);
    ASSERT_TRUE(APIUserTrophyManager::dicPlayerTrophy);

    Reply("/apix/user_trophy_get", R"({"status":1,"msg":"down","data":{}})");
    APIUserTrophyManager::dicPlayerTrophy.reset();
    loaded = false;
    APIUserTrophyManager::GetPlayerTrophy([&] { loaded = true; });
    RunFor(1);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(APIUserTrophyManager::dicPlayerTrophy);
    EXPECT_EQ(APIUserTrophyManager::GetTrophyByRest(1).Write(), "{}");
}

// Ann signed in before any friend of hers played; Bob comes later, on a phone of his, and his game tells the server
// of her.
class FirstOfFriendsOnline : public OnlineTest {
protected:
    FirstOfFriendsOnline() { SignIn("Ann"); }
};

TEST_F(FirstOfFriendsOnline, WithNoFriendsCountedTheWindowInvitesAndAsksTheServerForNone) {
    ASSERT_EQ(SocialPlatformManager::Instance()->facebookManager->GetFBFriendCount(), 0);
    const OtherDevice bob("Bob");
    Json ids = Json::MakeArray();
    ids.Append(SocialId("Ann"));
    HttpForm form;
    form.Add("friend_fb_ids", ids.Write());
    const HttpRequest upload = HttpRequest::Post(server.Url("/apix/friend_add_facebook_friends"), form)
                                   .Header("Authorization", "Bearer " + bob.token)
                                   .Send();
    ASSERT_TRUE(RunUntil([&] { return upload.IsDone(); }));

    // Her count comes from her own sign-in's fetch: until a later one counts Bob, the window only invites.
    const auto friends = PopupManager::Open<UISocialFriend>(UIConstants::UISocialFriend);
    RunFor(3);
    EXPECT_TRUE(UISocialFriend::currentFriendsData.empty());
    EXPECT_FALSE(friends->rootBtn->IsActiveSelf());
    EXPECT_TRUE(friends->inviteFriendMsg->IsActiveSelf());
    EXPECT_FALSE(friends->connectFBMsg->IsActiveSelf());
}

}  // namespace

namespace {

// A player who logged in by device only: the friends window offers the network's login, whose window signs in.
class SignedOutFriends : public OnlineTest {
protected:
    SignedOutFriends() { LogIn(); }
};

TEST_F(SignedOutFriends, TheLoginButtonOpensTheLoginWindowWhoseButtonSignsInAndClosesIt) {
    ASSERT_NE(DataLoginUtils::SyncLoginType(), LoginType::kFacebook);
    const auto friends = PopupManager::Open<UISocialFriend>(UIConstants::UISocialFriend);
    RunFor(2);
    EXPECT_TRUE(friends->connectFBMsg->IsActiveSelf());
    Tap("btnLogin");
    RunFor(1);
    ASSERT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UIRecomentLogin));
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(UIConstants::UISocialFriend)) << "the friends stay beneath";
    // The network's sign-in asks her name.
    AnswerDialogs("Ann");
    Tap("btnFacebook");
    EXPECT_FALSE(PopupManager::Instance()->IsActivePopup(UIConstants::UIRecomentLogin));
    RunFor(4);
    EXPECT_EQ(DataLoginUtils::SyncLoginType(), LoginType::kFacebook);
    // The login refreshes the window's notes; the login button stays while the settings allow logging in.
    EXPECT_TRUE(friends->btnLogin->IsActiveSelf());
    EXPECT_FALSE(friends->connectFBMsg->IsActiveSelf());
}

}  // namespace

namespace {

// Each page's friends are kept and its cursor followed; a page whose paging names no cursor ends the walk unread.
class FriendPages : public GameTest {};

TEST_F(FriendPages, APageWithoutACursorToGoOnFromEndsTheWalkUnread) {
    FacebookManager network;
    const Json first = Json::Parse(R"({"data":[{"id":"1","name":"A"}],"paging":{"cursors":{"after":"1"}}})");
    EXPECT_EQ(network.AppendFriendPage(first), std::optional<std::string>("1"));
    const Json last = Json::Parse(R"({"data":[{"id":"2","name":"B"}],"paging":{"cursors":{}}})");
    EXPECT_EQ(network.AppendFriendPage(last), std::nullopt);
    EXPECT_EQ(network.AppendFriendPage(Json::Parse(R"({"data":[]})")), std::nullopt);
    ASSERT_EQ(network.fbFriendDatas.size(), 1u);
    EXPECT_EQ(network.GetFBFriendCount(), 1);

    // A page without paging is kept, and the walk stops rather than asking for the first page again.
    const Json unpaged = Json::Parse(R"({"data":[{"id":"3","name":"C"}]})");
    EXPECT_EQ(network.AppendFriendPage(unpaged), std::nullopt);
    ASSERT_EQ(network.fbFriendDatas.size(), 2u);
    EXPECT_EQ(network.fbFriendDatas[1].id, "3");
}

}  // namespace
