/*
 * Exercises the hub that outlives the scenes: deep links, the back key and its quit question,
 * leaving a level by quitting, reminders on a change of focus, and the downloaded file of server
 * addresses. The tests act from outside, by raising device signals, pressing the back key or
 * moving the focus, and then read the hub's public fields, the popups and the lifecycle state.
 * That state is shared and carries over between the steps of a test, so the tests undo or reset it
 * before the next case. The server tests add a local server whose answer can be changed for each
 * request.
 */
#include "app/boot/game_manager.h"
#include "app/loading/loading_controller.h"
#include "data/cipher/encrypt_utils.h"
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_manager.h"
#include "data/save/data_restaurant.h"
#include "devserver/server.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "engine/net/network.h"
#include "engine/scene/lifecycle.h"
#include "foundation/scenes/scene_name.h"
#include "harness/game_test.h"
#include "level/play/gameplay_manager.h"
#include "platform/device.h"
#include "platform/dialogs.h"
#include "platform/local_notifications.h"
#include "server/api/api_constants.h"
#include "server/api/api_server_cfg.h"
#include "server/login/api_server_manager.h"
#include "ui/facade/ui_utils.h"
#include "ui/guide/ui_focus_helper.h"
#include "ui/message_box/system_dialog.h"
#include "ui/popups/popup_manager.h"

namespace {

GameManager& Hub() {
    return *GameManager::Instance();
}

// A message box is known by the window's name joined with the key it was opened under, so this
// finds the quit box even while another message box is open.
bool QuitBoxShows() {
    return PopupManager::Instance()->IsActivePopup(std::string(UIConstants::UIMsgBox) + "quit_ui");
}

}  // namespace

TEST_F(GameTest, DeepLinksRecordTheirActionAndAMalformedOneChangesOnlyTheText) {
    struct Case {
        const char* link;
        DEEP_LINK_ACTION before;
        DEEP_LINK_ACTION after;
    };
    using enum DEEP_LINK_ACTION;
    // The action before differs from the one after wherever the link must set or clear it, so
    // doing nothing fails the row. In the last three rows both are the same and not NONE, so
    // clearing it fails them. The key alone decides: with a value, with an empty one or with none
    // at all it counts the same.
    const Case cases[] = {
        {"velmora://open?evt_ct=1", NONE, EVENT_CT},
        {"velmora://open?evt_wqt=1", NONE, EVENT_WQT},
        {"velmora://open?evt_wt", NONE, EVENT_WORLD_TOUR},
        {"velmora://open?evt_team_quest=1&x=2", NONE, EVENT_TEAM_QUEST},
        {"velmora://open?evt_top_secret=", NONE, EVENT_BOOK},
        {"velmora://open?gift_code=ABC&email=chef@example.org", NONE, GIFT_CODE},
        {"velmora://open?gift_code", NONE, GIFT_CODE},
        {"velmora://open?somewhere=1", EVENT_CT, NONE},
        {"velmora://open?", EVENT_CT, NONE},
        // No query at all, or no link: the waiting action stays.
        {"velmora://open/evt_ct", EVENT_WQT, EVENT_WQT},
        {"", EVENT_WQT, EVENT_WQT},
        {"[none]", EVENT_BOOK, EVENT_BOOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // The hub keeps its action from row to row, so each row sets its own starting point.
        Hub().deepLinkAction = c.before;
        Hub().OnDeepLinkActivated(c.link);
        EXPECT_EQ(Hub().deepLinkAction, c.after);
        EXPECT_EQ(Hub().deeplinkURL, c.link);
    }
    // Relies on the last row, which leaves EVENT_BOOK waiting.
    EXPECT_TRUE(Hub().IsDeepLinkForThisAction(EVENT_BOOK));
    Hub().ResetDeepLinkData();
    EXPECT_EQ(Hub().deepLinkAction, NONE);
    EXPECT_EQ(Hub().deeplinkURL, "");
}

TEST_F(GameTest, ALinkThatArrivesWhileTheGameRunsIsRecorded) {
    // Raised on the device rather than called on the hub, so that the hub's subscription is tested
    // too.
    platform::Device::Get().onDeepLink.Raise("velmora://open?evt_wqt=5");
    EXPECT_TRUE(Hub().IsDeepLinkForThisAction(DEEP_LINK_ACTION::EVENT_WQT));
}

TEST_F(GameTest, TheBackKeyAsksBeforeQuittingOnlyWhenNothingElseOwnsTheScreen) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        // Takes back what arrange did, so that each case is blocked by its own cause alone and the
        // key works again after the loop.
        std::function<void()> undo;
    };
    GameConfigManager& config = *GameConfigManager::Instance();
    const Case blocked[] = {
        {"on the loading scene",
         [] {
             // An empty node takes the place of the loading scene's content: the case is about the
             // scene's name, and no boot runs in it.
             Templates::Define("Scenes/DownloadData", "<Node/>");
             Scenes::Load(SceneName::SCENE_DOWNLOAD_DATA);
         },
         [] { Scenes::Load("Plain"); }},
        {"with the quit popup switched off", [&] { config.tableGlobal->enable_quit_game_popup = 0; },
         [&] { config.tableGlobal->enable_quit_game_popup = 1; }},
        {"while a save is chosen", [] { APIServerManager::Instance()->SetChooseDataVariable(); },
         [] { APIServerManager::Instance()->ResetChooseDataVariable(); }},
        {"under a focus overlay", [] { UIFocusHelper::Instance()->SetFocusOne({}); },
         [] { UIFocusHelper::Instance()->HideForcus(); }},
    };
    for (const Case& c : blocked) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // Lets the arrangement take effect before the key is pressed; a scene load, for one, is
        // not expected to be done at once.
        RunFrames();
        Back();
        EXPECT_FALSE(QuitBoxShows());
        c.undo();
        RunFrames();
    }

    // The question is asked once, however often the key is pressed.
    Back();
    Settle();
    ASSERT_TRUE(QuitBoxShows());
    Back();
    RunFor(0.5f);
    EXPECT_TRUE(QuitBoxShows());
    EXPECT_EQ(TextOf("txtTitle"), "Leaving So Soon?");
    // The labels run against the button names: btnYes reads "No" and keeps the player in the game,
    // while btnNo reads "OK" and quits. The taps below follow the labels.
    EXPECT_EQ(TextOf("txtYes"), "No");
    EXPECT_EQ(TextOf("txtNo"), "OK");
    EXPECT_TRUE(Hub().quitConfirm);

    Tap("btnYes");
    RunFor(0.5f);
    EXPECT_FALSE(QuitBoxShows());
    EXPECT_FALSE(Hub().quitConfirm);
    EXPECT_FALSE(Lifecycle::QuitRequested());

    // Asked a second time, which also shows that a refusal leaves the key usable.
    Back();
    Settle();
    Tap("btnNo");
    RunFrames(3);
    EXPECT_TRUE(Hub().isQuiting);
    EXPECT_TRUE(Lifecycle::QuitRequested());
    // Quitting passes through a scene of its own, hence the few frames before these checks.
    EXPECT_EQ(Scenes::ActiveName(), "quit");
}

TEST_F(GameTest, TheBackKeyAsksToQuitOverAnOpenWindowAndClosesNothing) {
    int closed = 0;
    // Opened under a key of its own, so the quit box can stand over it without replacing it. The
    // counter would tell if the back key reached its close callback.
    UIUtils::ShowMsgBox({.title = "title_no_internet2", .yesText = "OK", .chooseClose = [&] { ++closed; }}, "under");
    Settle();

    Back();
    Settle();
    EXPECT_TRUE(QuitBoxShows());
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(PopupManager::Instance()->IsActivePopup(std::string(UIConstants::UIMsgBox) + "under"));
}

// The system's alert owns the back key while it shows: a cancelable one is dismissed by it, and the game hears none.
TEST_F(GameTest, TheBackKeyIsTheSystemAlertsOwnWhileOneShows) {
    // Routes the platform's alerts to SystemDialog, where the test can see them and tap their
    // buttons.
    platform::Dialogs::SetPresenter(&SystemDialog::Present);
    for (const bool cancelable : {true, false}) {
        SCOPED_TRACE(cancelable);
        int dismissed = 0;
        platform::Dialogs::Show({.title = "Notice", .message = "A notice", .cancelable = cancelable},
                                [&](const platform::DialogAnswer& answer) {
                                    // Counts only the answer that a dismissal gives, not that of a
                                    // button.
                                    dismissed += answer.button == platform::DialogAnswer::Button::Dismissed;
                                });
        Settle();
        ASSERT_TRUE(SystemDialog::IsShowing());
        Back();
        Settle();
        EXPECT_FALSE(QuitBoxShows());
        EXPECT_FALSE(Hub().quitConfirm);
        EXPECT_EQ(SystemDialog::IsShowing(), !cancelable);
        EXPECT_EQ(dismissed, cancelable ? 1 : 0);
        // The alert that is not cancelable has survived the key, so its button must close it;
        // otherwise it would still hold the key for the next step.
        if (SystemDialog::IsShowing()) Tap("btnPositive");
        Settle();
    }
    // With no alert left, the same key reaches the game again.
    Back();
    Settle();
    EXPECT_TRUE(QuitBoxShows());
}

TEST_F(GameTest, ALoadingScreenHoldsTheBackKey) {
    PopupManager::Instance()->CreatLoadingScene(SceneName::SCENE_MAP, {}, false);
    RunFrames(2);
    // Makes sure that the loading screen is still up when the key is pressed, since without it the
    // missing quit box would be no proof.
    ASSERT_TRUE(LoadingController::Instance());
    Back();
    EXPECT_FALSE(QuitBoxShows());
}

TEST_F(GameTest, QuittingLosesTheLevelOnlyWhenOneIsBeingPlayed) {
    // The format call takes no argument, so the current restaurant and level must be set before
    // this is asked.
    const auto lost = [] {
        return DataManager::GetDataRes(1)->IsContainInGameLoseData(GameUtils::GetLevelFormatForGoldenStar());
    };
    // Names a level without starting one: a current level alone must not count as being played.
    Gameplay::GameplayManager::CurrentRestaurant = 1;
    Gameplay::GameplayManager::CurrentLevel = 2;
    Hub().TryQuitApp();
    RunFrames(3);
    EXPECT_FALSE(lost()) << "quitting from outside a level";
    EXPECT_TRUE(Lifecycle::QuitRequested());
}

TEST_F(GameTest, QuittingDuringALevelLosesIt) {
    // The wait lets play begin, as the check of LevelStarted requires; a level only just opened is
    // not yet one to lose.
    RunScript("level 1 2 1\nwait 2");
    ASSERT_TRUE(Gameplay::GameplayManager::LevelStarted);
    Hub().TryQuitApp();
    // The second request while the first is under way must not disturb its outcome.
    Hub().TryQuitApp();
    RunFrames(3);
    EXPECT_TRUE(DataManager::GetDataRes(1)->IsContainInGameLoseData(GameUtils::GetLevelFormatForGoldenStar()));
    EXPECT_TRUE(Lifecycle::QuitRequested());
}

TEST_F(GameTest, LosingFocusSchedulesTheRemindersOnlyOnceTheTablesAreReadAndRegainingItCancelsThem) {
    platform::LocalNotifications& reminders = platform::LocalNotifications::Get();
    // A reminder left from before, three hours ahead, so it cannot have fired by itself during the
    // test.
    reminders.Schedule({.title = "old", .text = "old", .fireTime = DateTime::Now().AddHours(3)});
    GameConfigManager::Instance()->readConfig = false;
    Lifecycle::SetFocus(false);
    // Even without the tables the old reminder is cleared; only the new ones are left out.
    EXPECT_TRUE(reminders.Scheduled().empty());

    // The focus must come back first, so that the next loss of it is a change again.
    Lifecycle::SetFocus(true);
    GameConfigManager::Instance()->readConfig = true;
    reminders.Schedule({.title = "old", .text = "old", .fireTime = DateTime::Now().AddHours(3)});
    Lifecycle::SetFocus(false);
    // Looks for the old title only, because the reminders that the tables bring may now be in the
    // list.
    EXPECT_FALSE(AnyOf(reminders.Scheduled(), [](const auto& reminder) { return reminder.title == "old"; }));
    Lifecycle::SetFocus(true);
    EXPECT_TRUE(reminders.Scheduled().empty());
}

// The file of server addresses is enciphered as the server sends it.
class ServerFileTest : public GameTest {
protected:
    ServerFileTest() {
        Network::SetEnabled(true);
        Settings::Set("server_url", server.Url());
        GameConfigManager::Instance()->tableGlobal->server_config_file = server.Url("/files/utc_config_v2.json");
        // The handler reads the reply at the time of each request, so a test changes the server's
        // answer by setting that field.
        server.Get("/files/utc_config_v2.json", [this](const devserver::Request&) { return reply; });
    }

    // A record that differs from the default in its timeout alone, written as JSON and then
    // enciphered. The timeout is the value by which the tests tell which record is in force.
    static std::string Enciphered(int timeout) {
        APIServerCfg record;
        record.api_timeout_request = timeout;
        return EncryptUtils::EncryptStringDefault(WriteJson(record));
    }
    static std::string StoredFile() { return Files::Read(Files::DataPath(GameManager::SERVER_CONFIG_FILE_NAME)); }

    void Fetch(std::string body) {
        // The reply must be in place before the request goes out; the second that follows lets the
        // download finish and be read.
        reply = {.body = std::move(body)};
        Hub().FetchRemoteServerFile();
        RunFor(1);
    }

    devserver::Server server{{.dataFolder = TestFolder() + "/server"}};
    devserver::Response reply;
};

TEST_F(ServerFileTest, TheDownloadIsKeptAsReceivedAndOnlyARecordChangesTheAddresses) {
    const std::string good = Enciphered(7);
    Fetch(good);
    EXPECT_EQ(StoredFile(), good);
    EXPECT_EQ(APIConstants::DEFAULT_TIME_OUT, 7);

    // What is not a record of addresses is still stored as it came, and the addresses in force stay.
    for (const std::string& junk : {std::string("<html>Gateway</html>"), std::string("not enciphered"),
                                    EncryptUtils::EncryptStringDefault("[1, 2]")}) {
        SCOPED_TRACE(junk);
        Fetch(junk);
        EXPECT_EQ(StoredFile(), junk);
        EXPECT_EQ(APIConstants::DEFAULT_TIME_OUT, 7);
    }

    // An empty body leaves the file as it was.
    const std::string later = Enciphered(9);
    // Gives the stored file and the timeout values that differ from the first record's, so that
    // the empty body is tested against the newest state.
    Fetch(later);
    Fetch("");
    EXPECT_EQ(StoredFile(), later);
    EXPECT_EQ(APIConstants::DEFAULT_TIME_OUT, 9);
    // What a new start reads.
    APIConstants::DEFAULT_TIME_OUT = 20;
    GameManager::ParseRemoteServerFile();
    EXPECT_EQ(APIConstants::DEFAULT_TIME_OUT, 9);
}
