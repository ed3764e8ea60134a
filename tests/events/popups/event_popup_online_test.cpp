#include "app/guide/tutorial_map_manager.h"
#include "app/map/menu_map.h"
#include "app/map/world_map_ui_controller.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "data/save/data_model.h"
#include "data/save/data_restaurant.h"
#include "devserver/store/store.h"
#include "engine/io/files.h"
#include "engine/render/capture.h"
#include "events/popups/event_popup_btn_controller.h"
#include "events/popups/event_popup_controller.h"
#include "events/popups/event_popup_files.h"
#include "events/popups/event_popup_listener.h"
#include "events/popups/event_popup_manager.h"
#include "events/popups/event_popup_map_button.h"
#include "events/popups/event_popup_opener.h"
#include "events/popups/event_popup_requests.h"
#include "events/popups/event_popup_utils.h"
#include "foundation/scenes/scene_name.h"
#include "harness/store_test.h"
#include "server/api/api_handler.h"
#include "server/login/api_server_manager.h"
#include "server/login/data_login_utils.h"
#include "server/online_test.h"
#include "server/sync/data_sync_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/widgets/strike_through.h"

namespace {

// The development server's own list: a claim of 10 gems that stops showing once claimed (101), a half-price offer in a
// bundle window of its own with a map button (102), one a day (103), and one that comes back after won levels, an hour
// apart at the least, with its don't-show tick set (104).
class EventPopupOnlineTest : public OnlineTest {
protected:
    EventPopupOnlineTest() {
        Files::Write(Files::Join(TestFolder(), "server/event_popups.json"),
                     Files::Read(SourcePath("devserver/samples/event_popups.json")));
    }

    void Fetch() {
        LogIn();
        bool done = false;
        EventPopupManager::Instance()->StartDownloadEventPopupData([&](bool) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        ASSERT_TRUE(EventPopupManager::eventPopupDatas);
    }
    static std::shared_ptr<EventPopupData> Popup(int id) {
        for (const auto& popup : *EventPopupManager::eventPopupDatas) {
            if (popup->id == id) return popup;
        }
        return nullptr;
    }
    static Ref<EventPopupController> Open(int id) {
        Ref<EventPopupController> window;
        EventPopupOpener::Open(Popup(id), POPUP_SHOW_TYPE::AUTO_POP,
                               [&](Ref<EventPopupController> opened) { window = opened; });
        Settle();
        return window;
    }
    static std::vector<int> Picks() {
        std::vector<int> picked;
        // Bounded, so that a popup that is picked again and again shows as a failure.
        for (int i = 0; i < 8; ++i) {
            const auto popup = EventPopupManager::Instance()->HasEventDatas();
            if (!popup) break;
            picked.push_back(popup->id);
        }
        return picked;
    }
};

TEST_F(EventPopupOnlineTest, TheServersPopupsArriveWithTheirFilesAndAreChosenByTheirRules) {
    Fetch();
    ASSERT_EQ(EventPopupManager::eventPopupDatas->size(), 4u);
    const auto bundle = Popup(102);
    EXPECT_TRUE(EventPopupFiles::IsReady(bundle->asset_url, bundle->asset_sha256));
    // Each once, in the list's order: none comes straight back, not even the win-count popup, whose gap holds it.
    EXPECT_EQ(Picks(), (std::vector<int>{101, 102, 103, 104}));
    EXPECT_EQ(EventPopupUtils::GetListCanShowButton().size(), 3u);
    EXPECT_EQ(EventPopupManager::availableIapEvent, bundle);
}

TEST_F(EventPopupOnlineTest, AClaimPaysWhatTheServerGrantsOnceInTheFrameOfItsReply) {
    Fetch();
    SetGems(20);
    ASSERT_TRUE(Open(101));
    Tap("btn0");
    ASSERT_TRUE(RunUntil([] { return Gems() == 30; }));
    EXPECT_FALSE(Shows("btnClaim") && Gems() != 30);
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
    Settle();
    Tap("btnClaim");
    // While the box flies and the window closes, its own Claim has nothing more to give.
    ASSERT_TRUE(Shows("btn0"));
    EXPECT_FALSE(Find("btn0").GetComponent<Button>()->IsInteractable());
    ASSERT_TRUE(RunUntil([] {
        return !PopupManager::Instance()->IsActivePopup(
            EventPopupUtils::GetPopupNameByTemplate(EVENT_POPUP_TEMPLATE::TWO_BUTTONS) + "_101");
    }));
    EXPECT_EQ(Gems(), 30);

    // The server pays each popup once, and its refusal reads in the player's words.
    ASSERT_TRUE(Open(101));
    Tap("btn0");
    ASSERT_TRUE(RunUntil([] { return Shows("UITips/txtMsg"); }));
    EXPECT_EQ(TextOf("UITips/txtMsg"), "You have claimed this gift already.");
    RunFor(3);
    EXPECT_EQ(Gems(), 30);
    EXPECT_FALSE(Shows("btnClaim"));

    // Claimed, it stays away in the sessions after.
    for (int session = 0; session < 2; ++session) {
        EventPopupManager::Instance()->ResetListShowEventPopupIds();
        for (const int id : Picks()) EXPECT_NE(id, 101) << session;
    }
}

// A template's buttons take the colour, the label as the server wrote it and the action of the popup's settings; the
// don't-show option reads as the popup's kind says.
TEST_F(EventPopupOnlineTest, EachTemplatePopupsButtonsAndTickAreTheServers) {
    Fetch();
    const struct {
        int id;
        const char *button, *tick;
        EVENT_BUTTON_ACTION action;
    } cases[] = {{101, "Claim", nullptr, EVENT_BUTTON_ACTION::CLAIM_REWARD},
                 {103, "Shop", "Don't show today", EVENT_BUTTON_ACTION::OPEN_IAP_BUNDLE},
                 {104, "OK", "Don't show", EVENT_BUTTON_ACTION::CLOSE_POPUP}};
    for (const auto& c : cases) {
        const Ref<EventPopupController> window = Open(c.id);
        ASSERT_TRUE(window) << c.id;
        EXPECT_EQ(TextOf("btn0"), c.button);
        EXPECT_EQ(window->btnController0->action, c.action);
        if (c.tick) EXPECT_EQ(window->txtSetting->GetText(), c.tick);
        window->OnClickBtnClose();
        RunFor(1);
    }
}

// The win-count popup, closed with its tick, stays away in later sessions and past its gap until the player has won
// its levels; then it shows once more and waits for the next wins.
TEST_F(EventPopupOnlineTest, TheWinCountPopupWaitsForItsWinsOnceClosed) {
    Fetch();
    ASSERT_TRUE(Open(104));
    EXPECT_TRUE(Shows("imgSetting")) << "the don't-show tick starts set";
    Tap("btn0");
    Settle();
    const auto picksOf104 = [] {
        Clock::JumpWallClock(3601);
        EventPopupManager::Instance()->ResetListShowEventPopupIds();
        return std::ranges::count(Picks(), 104);
    };
    EXPECT_EQ(picksOf104(), 0);
    EventPopupUtils::countWinLevel = 2;
    EXPECT_EQ(picksOf104(), 1);
    EXPECT_EQ(EventPopupUtils::countWinLevel, 0);
    EXPECT_EQ(picksOf104(), 0);
}

// The don't-show choices, the show counts, the viewed ids and the popups ever chosen are kept in the device's
// preferences but are not among the keys that outlive a wipe: taking the server's save, or a logout, deletes them.
TEST_F(EventPopupOnlineTest, TheDevicesChoicesGoWithTheServersSaveAndALogout) {
    const std::vector<std::string> keys = {EventPopupManager::KEY_SETTINGS, EventPopupManager::KEY_SHOW_TIMES,
                                           EventPopupManager::KEY_VIEWED_IDS, EventPopupManager::KEY_SHOW_IDS};
    const auto choose = [this] {
        Fetch();
        EventPopupManager& manager = *EventPopupManager::Instance();
        manager.SaveEventPoupSettings(EVENT_POPUP_SETTING::DONT_SHOW, Popup(104));
        manager.AddIdToListViewedIds(50, {"2030/01/01 00:00:00", 0});
        Picks();
    };
    for (const bool logout : {false, true}) {
        SCOPED_TRACE(logout ? "a logout" : "the server's save");
        choose();
        ASSERT_TRUE(Prefs::HasKey(EventPopupManager::KEY_SETTINGS) && Prefs::HasKey(EventPopupManager::KEY_VIEWED_IDS));
        if (logout) {
            APIServerManager::Instance()->DoLogOut();
        } else {
            DataSyncUtils::SaveData(R"({"cr_i":"{\"pg\":12}"})");
            ASSERT_EQ(Gems(), 12);
        }
        for (const std::string& key : keys) EXPECT_FALSE(Prefs::HasKey(key)) << key;
        RunFor(8);
    }
}

// The server grants the claim and its answer never arrives, as when the game is killed before the frame of the reply
// is stored: the claim noted before it went is asked again by the next fetch, whose "taken" pays what the popup
// showed, once.
TEST_F(EventPopupOnlineTest, AClaimThatTheServerGrantedUnheardIsPaidOnceByTheNextFetch) {
    Fetch();
    SetGems(20);
    server.Inject("/apix/event_popup_claim", devserver::Fault::Cut);
    ASSERT_TRUE(Open(101));
    Tap("btn0");
    RunFor(3);
    EXPECT_EQ(Gems(), 20) << "nothing heard, nothing paid yet";
    server.ClearFaults();
    for (int fetch = 0; fetch < 2; ++fetch) {
        bool done = false;
        EventPopupManager::Instance()->StartDownloadEventPopupData([&](bool) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        RunFor(1);
        EXPECT_EQ(Gems(), 30) << fetch;
    }
}

// The server granted the claim and its answer was lost; the player logged out, the device's next account fetched and
// played, and the first account signed in here again: its next fetch pays the reward once, into that account only.
TEST_F(EventPopupOnlineTest, AClaimWhoseAnswerALogoutCutShortIsPaidOnceToItsOwnAccount) {
    const auto fetch = [] {
        bool done = false;
        EventPopupManager::Instance()->StartDownloadEventPopupData([&](bool) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
        RunFor(1);
    };
    LogIn();
    SignIn("Ann");
    const int ann = DataLoginUtils::SyncUserId();
    SetGems(20);
    fetch();
    server.Inject("/apix/event_popup_claim", devserver::Fault::Cut);
    ASSERT_TRUE(Open(101));
    Tap("btn0");
    RunFor(3);
    server.ClearFaults();
    ASSERT_EQ(Gems(), 20);

    APIServerManager::Instance()->DoLogOut();
    ASSERT_TRUE(RunUntil([ann] { return DataLoginUtils::SyncUserId() != 0 && DataLoginUtils::SyncUserId() != ann; }));
    RunFor(8);
    SetGems(3);
    fetch();
    EXPECT_EQ(Gems(), 3);

    SignIn("Ann");
    ASSERT_EQ(DataLoginUtils::SyncUserId(), ann);
    // The sign-in's map asks already; later fetches pay nothing more.
    RunFor(4);
    for (int start = 0; start < 2; ++start) {
        fetch();
        EXPECT_EQ(Gems(), 30) << start;
    }
    RunFor(4);
    EXPECT_EQ(CloudGems(), 30);
    EXPECT_EQ(Prefs::GetString(EventPopupManager::KEY_CLAIMS, "{}"), "{}");
}

// This device's claim never reached the server, and another device of the account took the popup's reward meanwhile:
// the next fetch asks again, hears "taken" of the other device's send, and pays nothing here.
TEST_F(EventPopupOnlineTest, AClaimThatAnotherDeviceTookWhileThisOnesWentUnheardPaysNothing) {
    Fetch();
    SetGems(20);
    server.Inject("/apix/event_popup_claim", devserver::Fault::Fail);
    ASSERT_TRUE(Open(101));
    Tap("btn0");
    RunFor(3);
    server.ClearFaults();
    const Json note = Json::Parse(Prefs::GetString(EventPopupManager::KEY_CLAIMS, "{}"))["101"];
    ASSERT_TRUE(note.IsObject());
    bool taken = false;
    APIHandler::SendPost(
        APIEventPopupClaim(note["code"].AsString(), 101, "other-device"),
        [&taken](const std::shared_ptr<APIResultBase>& reply) { taken = reply && reply->IsSucessRequest(); });
    ASSERT_TRUE(RunUntil([&] { return taken; }));
    bool done = false;
    EventPopupManager::Instance()->StartDownloadEventPopupData([&](bool) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    RunFor(1);
    EXPECT_EQ(Gems(), 20);
    EXPECT_EQ(Prefs::GetString(EventPopupManager::KEY_CLAIMS, "{}"), "{}");
}

// The server granted the claim and its answer was lost; a second tap is refused as taken by that first send, which is
// this device's yes: the reward is paid then, once, and not lost with the note.
TEST_F(EventPopupOnlineTest, ASecondTapAfterALostGrantIsPaidOnce) {
    Fetch();
    SetGems(20);
    server.Inject("/apix/event_popup_claim", devserver::Fault::Cut);
    const Ref<EventPopupController> window = Open(101);
    ASSERT_TRUE(window);
    Tap("btn0");
    RunFor(3);
    EXPECT_EQ(Gems(), 20);
    server.ClearFaults();
    // Once the waiting indicator that the unanswered claim left has gone.
    RunFor(10);
    Tap("btn0");
    RunFor(3);
    EXPECT_EQ(Gems(), 30);
    bool done = false;
    EventPopupManager::Instance()->StartDownloadEventPopupData([&](bool) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    RunFor(1);
    EXPECT_EQ(Gems(), 30);
}

TEST_F(EventPopupOnlineTest, AnOfferIsBoughtThroughTheStoreAndMarksItselfBought) {
    Fetch();
    ConnectStore("buy");
    SetGems(20);
    const Ref<EventPopupController> window = Open(102);
    ASSERT_TRUE(window);
    EXPECT_NE(TextOf("btnOffer"), "-");
    EXPECT_EQ(TextOf("txtSalePrice"), "$3.98");
    // The old price is struck through, from just before its first letter to just after its last.
    RunFrames(2);
    const Ref<Node> strike = &Find("imgStrike");
    ASSERT_TRUE(strike && strike->GetComponent<StrikeThrough>());
    EXPECT_TRUE(strike->GetComponent<Image>()->IsEnabled());
    const float width = Find("txtSalePrice").GetComponent<Text>()->TextBounds().Width();
    EXPECT_GT(strike->Size().x, width);
    EXPECT_LT(strike->Size().x, width + 24);
    Tap("btnOffer");
    ASSERT_TRUE(RunUntil([] { return Shows("btnClaim"); }));
    EXPECT_EQ(Gems(), 80);
    EXPECT_TRUE(EventPopupUtils::IsBoughtEventId(102));
    EXPECT_EQ(DataManager::GetDataModel().evtPopupData->GetInt("gem_festival_bought"), 1);
    Settle();
    Tap("btnClaim");
    // The e-mail gift may ask first; the popup closes after it.
    ASSERT_TRUE(RunUntil([&] {
        if (const auto mail = PopupManager::Instance()->GetActiveUIPopup(UIConstants::UIEmailGift))
            mail->OnClickBtnClose();
        return !window || !window->IsActiveInTree();
    }));
    EXPECT_EQ(Gems(), 80);
    EventPopupManager::Instance()->ResetListShowEventPopupIds();
    for (const int id : Picks()) EXPECT_NE(id, 102);
}

// The map puts each popup's button into its column once, and takes it away when a purchase leaves its condition.
TEST_F(EventPopupOnlineTest, AMapButtonIsPlacedOnceAndGoesWhenAPurchaseLeavesItsCondition) {
    Fetch();
    // A popup's button stands once the popup has been shown in this session.
    Picks();
    TutorialMapManager::ListTutorial.clear();
    DataManager::GetDataRes(1)->SetUnlockState(1);
    Scenes::Load(SceneName::SCENE_MAP);
    ASSERT_TRUE(RunUntil([] { return WorldMapUIController::Instance() != nullptr; }));
    const Ref<WorldMapUIController> hud = WorldMapUIController::Instance();
    const auto placed = [&] {
        return Count(hud->scrollGroupBtnLeft->content->GetComponentsInChildren<EventPopupMapButton>(true));
    };
    ASSERT_TRUE(RunUntil([&] { return placed() == 1; }));
    hud->menuMap->InitListEventPopupButtons();
    RunFor(1);
    EXPECT_EQ(placed(), 1);
    EXPECT_EQ(Count(hud->scrollGroupBtnRight->content->GetComponentsInChildren<EventPopupMapButton>(true)), 0);

    Popup(102)->ParseCondition()->total_iap_count = 1;
    DataManager::GetDataCurrency()->SetBuyInAppCount(1);
    EventPopupListener::RaiseOnBuyInAppEvent();
    RunFrames(2);
    EXPECT_EQ(placed(), 1);
    DataManager::GetDataCurrency()->SetBuyInAppCount(2);
    EventPopupListener::RaiseOnBuyInAppEvent();
    RunFrames(2);
    EXPECT_EQ(placed(), 0);
}

TEST_F(EventPopupOnlineTest, ABundleThatFailsItsDigestNeverShows) {
    server.Inject("/files/ui_eventpopupsample", devserver::Fault::Corrupt);
    Fetch();
    const auto bundle = Popup(102);
    EXPECT_FALSE(EventPopupFiles::IsReady(bundle->asset_url, bundle->asset_sha256));
    for (int session = 0; session < 2; ++session) {
        EventPopupManager::Instance()->ResetListShowEventPopupIds();
        for (const int id : Picks()) EXPECT_NE(id, 102) << session;
    }
}

// The day's popup (103) with a picture that the server names under its file host: drawn from a file that matches the
// digest sent with the record, and never drawn from one that does not.
TEST_F(EventPopupOnlineTest, APictureIsDrawnOnlyFromAFileThatMatchesItsDigest) {
    Json list = Json::Parse(Files::Read(SourcePath("devserver/samples/event_popups.json")));
    Json popups = Json::MakeArray();
    for (Json popup : list["popups"].Items()) {
        if (popup["id"].AsInt() == 103) popup["img_file"] = "day_picture.png";
        popups.Append(std::move(popup));
    }
    list["popups"] = std::move(popups);
    Files::Write(Files::Join(TestFolder(), "server/event_popups.json"), list.Write());
    const Picture picture{.width = 4, .height = 4, .rgba = std::vector<std::uint8_t>(64, 200)};
    Files::Write(Files::Join(TestFolder(), "server/remote/day_picture.png"), Capture::EncodePng(picture));

    server.Inject("/files/day_picture.png", devserver::Fault::Corrupt);
    Fetch();
    const auto day = Popup(103);
    ASSERT_EQ(day->img_url, "/files/day_picture.png");
    EXPECT_FALSE(day->img_sha256.empty());
    Ref<EventPopupController> window = Open(103);
    ASSERT_TRUE(window && window->imgBG);
    RunFor(1);
    EXPECT_FALSE(window->imgBG->IsActiveSelf());
    EXPECT_FALSE(Files::Exists(EventPopupFiles::PathOf(day->img_url)));
    window->OnClickBtnClose();
    Settle();

    server.ClearFaults();
    window = Open(103);
    ASSERT_TRUE(window);
    EXPECT_TRUE(RunUntil([&] { return window->imgBG->IsActiveSelf(); }));
    EXPECT_TRUE(EventPopupFiles::IsReady(day->img_url, day->img_sha256));
}

}  // namespace

namespace {

// The server's list of claims gives 25 gems for the welcome popup, which shows 10: the popup's yes pays the 10 that
// the player saw, in the tap's answer and in the fetch that asks again for an answer that never came, and the
// server's store books those same 10.
class EventPopupRewardTest : public EventPopupOnlineTest {
protected:
    EventPopupRewardTest() {
        Json list = Json::Parse(Files::Read(SourcePath("devserver/samples/event_popups.json")));
        list["claims"]["welcome_gems"]["reward"] = Json::Parse(R"([{"type":"GEM","quantity":25}])");
        Files::Write(Files::Join(TestFolder(), "server/event_popups.json"), list.Write());
    }

    std::vector<devserver::Database::Row> Booked() const {
        return devserver::Store(Files::Join(TestFolder(), "server/server.db"))
            .database.Run("SELECT event, reward FROM popup_claims");
    }

    void ExpectTenPaidAndBooked() const {
        EXPECT_EQ(Gems(), 30);
        const auto booked = Booked();
        ASSERT_EQ(booked.size(), 1u);
        EXPECT_EQ(booked[0][0], "101");
        EXPECT_EQ(booked[0][1], R"([{"type":"GEM","quantity":10}])");
    }
};

TEST_F(EventPopupRewardTest, AClaimPaysThePopupsOwnRewardAndTheServerBooksIt) {
    Fetch();
    SetGems(20);
    ASSERT_TRUE(Open(101));
    Tap("btn0");
    RunFor(3);
    ExpectTenPaidAndBooked();
}

TEST_F(EventPopupRewardTest, AClaimAskedAgainAfterALostAnswerPaysThePopupsOwnReward) {
    Fetch();
    SetGems(20);
    server.Inject("/apix/event_popup_claim", devserver::Fault::Cut);
    ASSERT_TRUE(Open(101));
    Tap("btn0");
    RunFor(3);
    server.ClearFaults();
    bool done = false;
    EventPopupManager::Instance()->StartDownloadEventPopupData([&](bool) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    RunFor(1);
    ExpectTenPaidAndBooked();
}

}  // namespace
