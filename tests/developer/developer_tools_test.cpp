// The developer tools are tested where they are built.
#if VELMORA_DEVELOPER_TOOLS

#include <filesystem>

#include "devserver/server.h"

#include "data/cipher/encrypt_utils.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "developer/automation/automation_master.h"
#include "developer/cheats/cheat.h"
#include "developer/cheats/cheat_manager.h"
#include "developer/debug/debug_content.h"
#include "developer/debug/debug_go.h"
#include "developer/debug/hero.h"
#include "developer/overlays/log_man.h"
#include "developer/overlays/screen_text_man.h"
#include "developer/overlays/stats_man.h"
#include "developer/overlays/variables_man.h"
#include "developer/panel/cheat_restaurant_manager.h"
#include "developer/panel/zanfor_cheat_manager.h"
#include "developer/scenes/test_scenes.h"
#include "engine/core/log_events.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/settings.h"
#include "engine/net/http.h"
#include "engine/net/network.h"
#include "foundation/utilities/files.h"
#include "harness/game_test.h"
#include "kitchen/common/zanfor_utilities.h"
#include "level/play/gameplay_manager.h"
#include "platform/device.h"
#include "server/api/api_constants.h"

namespace {

namespace fs = std::filesystem;

// Runs in the test's folder, where "cheat.txt" is looked for.
class CheatFileTest : public GameTest {
protected:
    // The old folder is saved in the initializer, before the body changes it, and the destructor
    // goes back to it. The working folder belongs to the whole process, so later tests would
    // otherwise run in this one.
    CheatFileTest() : previous_(fs::current_path()) { fs::current_path(TestFolder()); }
    ~CheatFileTest() override { fs::current_path(previous_); }

    // Replaces the cheat file and makes Cheat drop what it has already read. Without Forget, a
    // second Write in the same test would go unnoticed.
    static void Write(const std::string& text) {
        Files::Write(Cheat::Filepath(), text);
        Cheat::Forget();
    }

private:
    fs::path previous_;
};

TEST_F(CheatFileTest, ALineIsFoundByItsStartAndOffWhenItEndsInAStar) {
    // A line matches when it starts with the key asked for, and the first match wins. With "speed"
    // on top each key finds its own line, while in the reversed file "speed" also matches the
    // start of "speedy" and gives 9. The second file ends its lines with a carriage return too,
    // which must not get into the value.
    Write("speed\\5\nspeedy\\9\n");
    EXPECT_EQ(Cheat::Get("speed", 0), 5);
    EXPECT_EQ(Cheat::Get("speedy", 0), 9);
    Write("speedy\\9\r\nspeed\\5\r\n");
    EXPECT_EQ(Cheat::Get("speed", 0), 9) << "the longer key's line comes first";

    // The star switches the first line off, so the caller's default 0 comes back and not 2. In the
    // second line only the field after the first backslash is the value, and what follows is a
    // remark. In the third the value is no number, which gives the default 7.
    Write("numOT3\\2*\nnote\\3\\the reason\nbad\\x#\n");
    EXPECT_FALSE(Cheat::Get("numOT3"));
    EXPECT_EQ(Cheat::Get("numOT3", 0), 0);
    EXPECT_EQ(Cheat::Get("note", 0), 3);
    EXPECT_EQ(Cheat::Get("bad", 7), 7);
    int result = 0;
    EXPECT_FALSE(Cheat::TryGet("bad", result));
    // A failed TryGet does not leave the variable alone: the 0 set above is overwritten with the
    // smallest integer.
    EXPECT_EQ(result, std::numeric_limits<int>::min());
    std::optional<std::string> text;
    EXPECT_TRUE(Cheat::TryGet("note", text));
    EXPECT_EQ(text, "3");
    EXPECT_FALSE(Cheat::Get("absent"));
}

TEST_F(CheatFileTest, ALineChoosesHowItIsLogged) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    Log::Logged().Add([&lines](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    // The marks after a name choose the log line and are not part of the key, so the names are
    // asked for without them. All four cheats are found, but "quiet" has no mark and logs nothing,
    // which leaves three lines in the order of the calls.
    Write("shown#\nwarned@!\nblue$\\1\nquiet\\2\n");
    EXPECT_TRUE(Cheat::Get("shown"));
    EXPECT_TRUE(Cheat::Get("warned"));
    EXPECT_EQ(Cheat::Get("blue", 0), 1);
    EXPECT_EQ(Cheat::Get("quiet", 0), 2);
    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Info, "cheat: shown"},
        {LogLevel::Warning, "cheat: warned"},
        {LogLevel::Info, "<color=blue><b>blue</b></color>"}};
    EXPECT_EQ(lines, expected);
}

// Forced values come only from a developer's device, and even there only a development editor would use them.
TEST_F(GameTest, TheCheatTableMarksItselfButChangesNothingHere) {
    const std::string device = platform::Device::Get().Info().uniqueId;
    // The null entry is skipped without spoiling the rest. The first entry does not mention
    // "active" and still counts as active once loaded.
    Files::Write(CheatManager::Filepath(), R"([{"tag": "LEVEL_TIME", "value": {"floatValue": 2.9}}, null,
                                               {"tag": 7, "value": {"active": false, "stringValue": "Oven"}}])");
    // The table and its flag are static, so they are emptied before each Load; otherwise entries
    // of an earlier read could pass for new ones.
    CheatManager::data.clear();
    CheatManager::activated = false;
    CheatManager::Load();
    EXPECT_FALSE(CheatManager::activated) << "read on a device that is not a developer's";

    // The setting is a JSON list of device ids. Adding this device's own id is what makes the same
    // file count.
    Settings::Set("debug_devices", Format(R"(["{}"])", device));
    CheatManager::data.clear();
    CheatManager::Load();
    EXPECT_TRUE(CheatManager::activated);
    EXPECT_TRUE(CheatManager::data[CHEAT_TAG::LEVEL_TIME].active);
    EXPECT_FLOAT_EQ(CheatManager::data[CHEAT_TAG::LEVEL_TIME].floatValue, 2.9f);
    // Load makes an entry for every tag and not just for those the file names, so the size follows
    // the enumeration.
    EXPECT_EQ(CheatManager::data.size(), static_cast<std::size_t>(CHEAT_TAG::_COUNT) + 1);
    // The loaded entry is active, yet the public questions ignore it: GetValue returns the 90
    // passed in and not 2.9.
    EXPECT_FALSE(CheatManager::IsActive(CHEAT_TAG::LEVEL_TIME));
    EXPECT_EQ(CheatManager::GetValue(CHEAT_TAG::LEVEL_TIME, 90), 90);

    Files::Write(CheatManager::Filepath(), "[{broken");
    CheatManager::data.clear();
    CheatManager::Load();
    EXPECT_FALSE(CheatManager::data[CHEAT_TAG::LEVEL_TIME].active);
    // A text that fails part way gives nothing, not the entries before the fault.
    Files::Write(CheatManager::Filepath(), R"([{"tag": "LEVEL_TIME", "value": {}}, 5])");
    CheatManager::data.clear();
    CheatManager::Load();
    EXPECT_FALSE(CheatManager::data[CHEAT_TAG::LEVEL_TIME].active);
}

TEST_F(GameTest, TheCollectedLogIsNumberedAndFiltered) {
    const Ref<Vostrel::LogMan> collector = Node::Create("Log")->AddComponent<Vostrel::LogMan>();
    collector->Keep(LogLevel::Error, "atlasRequested wasn't listened", "");
    collector->Keep(LogLevel::Warning, "a warning", "");
    // Neither call above was collected. Warnings are left out, and so is this one known message
    // although it is an error. Text has no value, as opposed to an empty one, until something is
    // kept.
    EXPECT_FALSE(collector->Text().has_value());
    collector->Keep(LogLevel::Error, "first", "");
    collector->Keep(LogLevel::Uncaught, "second", "");
    collector->Keep(LogLevel::Error, "third", "");
    // Numbers count only the kept entries, so "third" is #3 and not #5. An uncaught error is
    // labelled as an exception but shares the same count.
    EXPECT_NE(collector->Text()->find("[Error] #3"), std::string::npos);
    EXPECT_NE(collector->Text()->find("[Exception] #2"), std::string::npos);
    // It keeps every entry of the run, from the first.
    for (int i = 0; i < 1000; ++i) collector->Keep(LogLevel::Error, std::string(100, 'x'), "");
    EXPECT_NE(collector->Text()->find("\nfirst\n"), std::string::npos);
    // The three entries from before plus the thousand from the loop make 1003.
    EXPECT_NE(collector->Text()->find("[Error] #1003"), std::string::npos);
}

TEST_F(GameTest, StatsAverageOverRefreshes) {
    const Ref<Vostrel::StatsMan> stats = Node::Create("Stats")->AddComponent<Vostrel::StatsMan>();
    // The interval start and the frame count are set by hand, so the result does not depend on
    // real frames. 60 frames in 1.25 seconds make 48 per second, and 1000 / 48 is 20.83
    // milliseconds.
    stats->lastInterval = 10;
    stats->frames = 60;
    stats->Refresh(11.25f);
    EXPECT_FLOAT_EQ(stats->rate, 48);
    EXPECT_NEAR(stats->frameMilliseconds, 20.83f, 0.01f);
    stats->frames = 30;
    // The previous Refresh moved the interval start to 11.25, so 30 frames now fall in one second.
    // The average is taken over the two rates, (48 + 30) / 2 = 39, and not over all frames, which
    // would give 90 / 2.25 = 40.
    stats->Refresh(12.25f);
    EXPECT_NE(stats->gui.find("AvgFPS: 39"), std::string::npos) << stats->gui;
}

// A level-data error stops its operation in every build, and in this one shows on the panel.
TEST_F(GameTest, TheCheatPanelShowsBadLevelDataAndAppliesCheats) {
    EXPECT_FALSE(ZanforCheatManager::IsShowing());
    ZanforCheatManager::SetIsShowing(true);
    RunFrames(2);
    ASSERT_TRUE(ZanforCheatManager::IsShowing());
    const Ref<ZanforCheatManager> panel = ZanforCheatManager::Instance();
    // Both the error message and the diagnostic report at the end of this test name this
    // restaurant, so it must be set before them.
    Gameplay::GameplayManager::CurrentRestaurant = 4;
    // The call puts its text on the panel first and then throws, so a caller never continues with
    // the bad data.
    EXPECT_THROW(ZanforCheatManager::ShowErrMsgCanvas("Total cus of this level is 3, but the goal is 5!"), Error);
    EXPECT_TRUE(panel->errMsgCanvas->IsActiveSelf());
    EXPECT_NE(panel->errMsgCanvasText->GetText().find("R: 4"), std::string::npos);
    ZanforCheatManager::ClearErrMsgCanvas();
    EXPECT_EQ(panel->errMsgCanvasText->GetText(), "");

    // A coin field that is no number still leaves the gems added.
    const int gems = DataManager::GetDataCurrency()->Gems();
    panel->fieldGem->SetText("12");
    panel->fieldCoin->SetText("lots");
    panel->ApplyCoinGem();
    EXPECT_EQ(DataManager::GetDataCurrency()->Gems(), gems + 12);

    Settings::Set("developer_server_url", "http://dev.example");
    // The next address depends on the current one. Any other address leads to the developer
    // server, and from there the switch goes back and forth between its plain form and the one
    // with /apix.
    EXPECT_EQ(ZanforCheatManager::NextServerUrl("https://live.example"), "http://dev.example");
    EXPECT_EQ(ZanforCheatManager::NextServerUrl("http://dev.example"), "http://dev.example/apix");
    EXPECT_EQ(ZanforCheatManager::NextServerUrl("http://dev.example/apix"), "http://dev.example");
    // The switch is the address that the game's requests take.
    panel->ChangeServerUrl();
    EXPECT_EQ(APIConstants::API_URL_CONFIG(), "http://dev.example");
    panel->ChangeServerUrl();
    EXPECT_EQ(APIConstants::API_URL_CONFIG(), "http://dev.example/apix");
    APIConstants::SetAPI_URL_CONFIG("");
    // Only the first nine characters are compared, since what follows depends on the state of the
    // run.
    EXPECT_EQ(ZanforCheatManager::DiagnosticReport().substr(0, 9), "Res: 4, L");
}

// A designer's export is checked before it takes the place of what the game reads, and the settings of the sheet
// cannot change what its address asks.
TEST_F(GameTest, OnlyAnExportThatReadsAsItsKindIsWritten) {
    using Export = CheatRestaurantManager::Export;
    // Exports are expected in enciphered form, so valid samples must go through this first. The
    // same JSON in plain text is refused.
    const auto enciphered = [](const std::string& text) { return EncryptUtils::EncryptStringDefault(text); };
    EXPECT_TRUE(CheatRestaurantManager::IsValidExport(Export::Gameplay, enciphered(R"({"rows": []})")));
    EXPECT_FALSE(CheatRestaurantManager::IsValidExport(Export::Gameplay, "<html>Sign in</html>"));
    EXPECT_FALSE(CheatRestaurantManager::IsValidExport(Export::Gameplay, R"({"rows": []})")) << "files come enciphered";
    // Having "rows" is not enough, it must be an array. The upgrade cheat differs in shape: its
    // export is a bare array of rows without an enclosing object.
    EXPECT_FALSE(CheatRestaurantManager::IsValidExport(Export::Endless, enciphered(R"({"rows": 3})")));
    const std::string rows = R"([{"idMap": 4, "idlevel": 2, "tier": 1, "upgrade": 3}])";
    EXPECT_TRUE(CheatRestaurantManager::IsValidExport(Export::UpgradeCheat, enciphered(rows)));
    EXPECT_FALSE(CheatRestaurantManager::IsValidExport(Export::UpgradeCheat, rows));

    EXPECT_EQ(CheatRestaurantManager::URL_DOWNLOAD_GP(), "") << "a build without the export says so";
    // The ids are made up but have an accepted length and accepted characters, 44 for the sheet
    // and 72 for the script. An address is built only when the host and both ids pass.
    const std::string sheet(44, 's'), script(72, 'd');
    Settings::Set("designer_script_host", "https://sheets.example/");
    Settings::Set("designer_script_id", script);
    Settings::Set("designer_sheet_id", sheet);
    EXPECT_EQ(CheatRestaurantManager::ExportUrl(Export::UpgradeCheat, 4), "https://sheets.example/macros/s/" + script +
                                                                              "/exec?sheet_id=" + sheet +
                                                                              "&action=export_upgrade_cheat&rest_id=4");
    // The table map is not tied to one restaurant, so its address carries no rest_id.
    EXPECT_EQ(CheatRestaurantManager::URL_DOWNLOAD_TABLEMAP(),
              "https://sheets.example/macros/s/" + script + "/exec?sheet_id=" + sheet + "&action=export_table_map");
    // Each value breaks one rule. The first is one character too long. The second has the right
    // length, 43 + 1, but ends in "&", which could start a parameter of its own in the address.
    // The last is empty.
    for (const std::string& bad : {sheet + "x", sheet.substr(1) + "&", std::string()}) {
        Settings::Set("designer_sheet_id", bad);
        EXPECT_EQ(CheatRestaurantManager::URL_DOWNLOAD_GP(), "") << bad;
    }
    // The good sheet id is put back so that the host is the only wrong setting left. A host that
    // is no web address gives no address at all.
    Settings::Set("designer_sheet_id", sheet);
    Settings::Set("designer_script_host", "file:///etc");
    EXPECT_EQ(CheatRestaurantManager::URL_DOWNLOAD_GP(), "");
}

// The panel pulls the export from the address of the settings, which the development server answers with the
// game's own files, and writes only a good one where the game reads it.
TEST_F(GameTest, TheDesignersPanelPullsTheExportAndWritesOnlyAGoodOne) {
    using Export = CheatRestaurantManager::Export;
    devserver::Server server{{.dataFolder = Files::Join(TestFolder(), "server")}};
    // The pulls below are real requests to the local server, so the network has to be enabled
    // first.
    Network::SetEnabled(true);
    const Ref<Node> holder = Node::Create("Designers");
    // The holder is made inactive before the component is added, so the panel does not start by
    // itself and works with just the labels given here.
    holder->SetActive(false);
    const Ref<CheatRestaurantManager> panel = holder->AddComponent<CheatRestaurantManager>();
    panel->txtLog1 = Node::Create("log1")->AddComponent<Text>();
    panel->txtLog2 = Node::Create("log2")->AddComponent<Text>();
    CheatRestaurantManager::SetRestaurantChoose(1, "Café");
    const std::string target = CheatRestaurantManager::TargetPath(Export::UpgradeCheat, 1);
    // Waits until one of the two log labels shows exactly this line. The download finishes some
    // frames after the click, so reading the labels at once would be too early.
    const auto pulled = [&](const std::string& line) {
        return RunUntil([&] { return panel->txtLog1->GetText() == line || panel->txtLog2->GetText() == line; });
    };

    // This has to come before the settings below, because it checks the answer when no export
    // address is configured.
    panel->ClickDownloadUpgradeCheat();
    EXPECT_TRUE(pulled("Downloading data upgrade cheat ERROR")) << "no export address in this build";

    Settings::Set("designer_script_host", server.Url("/"));
    Settings::Set("designer_script_id", std::string(72, 'd'));
    Settings::Set("designer_sheet_id", std::string(44, 's'));
    panel->ClickDownloadUpgradeCheat();
    ASSERT_TRUE(pulled("Downloading data upgrade cheat Café COMPLETE "));
    EXPECT_TRUE(CheatRestaurantManager::IsValidExport(Export::UpgradeCheat, Files::Read(target)))
        << "stored enciphered, as the file service reads it";
    EXPECT_FALSE(CheatRestaurantManager::listItemLevelCheat.empty());
    EXPECT_EQ(CheatRestaurantManager::idResChooseUpgradeCheat, 1);
    // The rows are marked for the restaurant after they were applied, so they apply from the next Ready on.
    EXPECT_EQ(panel->txtLog2->GetText(), "");
    // The mark in the preferences is kept per restaurant, with the number added to the key.
    EXPECT_TRUE(Prefs::HasKey(std::string(CheatRestaurantManager::KeyUpgradeCheat) + "1"));

    // The content from the good download is remembered, to show that a refused export leaves the
    // file as it was and does not empty it.
    const std::string kept = Files::Read(target);
    panel->StoreExport(Export::UpgradeCheat, "<html>Sign in to continue</html>");
    EXPECT_EQ(Files::Read(target), kept);
    EXPECT_EQ(panel->txtLog2->GetText(), "Write file data upgrade cheat ERROR");
    // A text of only blanks counts as empty and gets its own message, separate from the one for an
    // export that fails the check.
    panel->StoreExport(Export::Upgrade, " ");
    EXPECT_EQ(panel->txtLog2->GetText(), "File upgrade Café downloaded is empty");

    // The server has no export below this path, so the request itself fails and nothing reaches
    // StoreExport's messages.
    Settings::Set("designer_script_host", server.Url("/elsewhere"));
    panel->ClickDownloadUpgrade();
    EXPECT_TRUE(pulled("Downloading data upgrade Café ERROR"));

    // The server's export answers only its own actions, for a restaurant by its number.
    const std::string exec = server.Url("/macros/s/" + std::string(72, 'd') + "/exec?sheet_id=" + std::string(44, 's'));
    // In turn: a path that climbs out of the folder, an action the server does not offer, a
    // missing number and a negative one. All must be refused as bad requests.
    for (const std::string& query : {"&action=export_upgrade&rest_id=..%2F..%2Fsecret", "&action=export_save&rest_id=1",
                                     "&action=export_upgrade&rest_id=", "&action=export_upgrade&rest_id=-1"}) {
        const HttpRequest request = HttpRequest::Get(exec + query).Send();
        // The status is only meaningful once the request is done, so a request that never ends
        // stops the test here.
        ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }));
        EXPECT_EQ(request.Status(), 400) << query;
    }
}

TEST_F(GameTest, TheDeveloperKeysSetTheTimeScale) {
    // On a node that never starts, so that it stays beyond its first frame.
    const Ref<Node> holder = Node::Create("Hero");
    holder->SetActive(false);
    const Ref<Hero> hero = holder->AddComponent<Hero>();
    Gameplay::GameplayManager::LevelStarted = true;
    struct Case {
        Key digit;
        bool control;
        float scale;
    };
    // With control held the digit counts tenths, so 5 gives 0.5. Alone it is the factor itself,
    // and 0 stops the time.
    for (const Case& step : {Case{Key::Digit5, true, 0.5f}, Case{Key::Digit5, false, 5}, Case{Key::Digit0, false, 0}}) {
        // Control goes down before the digit, so that both are held in the frame in which the
        // shortcut is read.
        if (step.control) Input::FeedKeyDown(Key::Control);
        Input::FeedKeyDown(step.digit);
        RunFrames(1);
        // Called by hand, because the inactive node gets no updates of its own.
        hero->HandleShortcuts();
        EXPECT_FLOAT_EQ(Clock::TimeScale(), step.scale);
        Input::FeedKeyUp(step.digit);
        if (step.control) Input::FeedKeyUp(Key::Control);
        // One frame passes after the release, so that the next case begins with a fresh press. The
        // second case uses the same digit as the first.
        RunFrames(1);
    }
    // The time scale is global and the last case left it at 0, which would hold up scaled time in
    // whatever runs next.
    Clock::SetTimeScale(1);
}

TEST_F(GameTest, EmptyFoldersAreDeletedOnlyInsideTheWorkingFolder) {
    const fs::path previous = fs::current_path();
    const fs::path work = fs::path(TestFolder()) / "project";
    const fs::path outside = fs::path(TestFolder()) / "outside";
    for (const fs::path& folder : {work / "EditorData", work / "empty", work / "full", outside}) {
        fs::create_directories(folder);
    }
    Files::Write((work / "full" / "keep.txt").string(), "x");
    // Of the four lines only the first may be acted on. The second folder holds a file, the third
    // climbs out of the working folder and the fourth names the same outside folder by its full
    // path. That folder is empty as well, so nothing but its place protects it.
    Files::Write((work / "EditorData" / "EmptyFolders.txt").string(), "empty\nfull\n../outside\n" + outside.string());
    // The list and its entries are resolved against the working folder, so it must be changed
    // before the call. It is set back right after, for the tests that follow.
    fs::current_path(work);
    Hero::DeleteEmptyFolders();
    fs::current_path(previous);
    EXPECT_FALSE(fs::exists(work / "empty"));
    EXPECT_TRUE(fs::exists(work / "full"));
    EXPECT_TRUE(fs::exists(outside)) << "a line led out of the working folder";
}

TEST_F(GameTest, TheRunnerTakesItsRestaurantFromItsCode) {
    const Ref<Node> holder = Node::Create("Runner");
    holder->SetActive(false);
    const Ref<DebugGo> runner = holder->AddComponent<DebugGo>();
    // Without a choice the runner's code stands for restaurant 10. RestCheat turns the code into
    // the number, so 1000 comes from the code set below.
    EXPECT_EQ(runner->RestCheat(), 10);
    runner->restCheat = RestCode::Rest1000;
    EXPECT_EQ(runner->RestCheat(), 1000);
}

// The runner's own copy of the content keeps what a developer changed in it, and a cast member's name from the file
// cannot lead out of the folder of bundles.
TEST_F(GameTest, TheRunnersContentIsLaidOutOnceAndStaysInItsFolders) {
    const std::string packed = Files::Join(TestFolder(), "build/content/packed");
    const std::string cast = R"({"customerItemDataList_s": [{"name": "Margot"}, {"name": "../../Escape"}]})";
    // The cast list is stored enciphered, as LayOut has to decipher it to learn which bundles to
    // copy.
    Files::Write(Files::Join(packed, "Restaurant_7/Customers.json"), EncryptUtils::EncryptStringDefault(cast));
    Files::Write(Files::Join(packed, "Restaurant_7/DataFile.json"), "packed");
    // The file outside the packed folder is really written, so its missing copy at the end shows a
    // refusal and not just a missing source. Each file contains its own name, which tells where a
    // copy came from.
    for (const char* name : {"margot", "../../escape", "gameplaygeneral", "WholeConfigs.json"}) {
        Files::Write(Files::Join(packed, name), name);
    }
    const std::string own = ZanforUtilities::GetRestaurantFolderPath(7, true, false);
    // Written before LayOut runs, so that a packed file of the same name competes with it. The
    // existing one has to win, while the missing Customers.json is filled in.
    Files::Write(own + "DataFile.json", "the developer's");
    DebugContent::LayOut(7, packed);
    EXPECT_EQ(Files::Read(own + "DataFile.json"), "the developer's");
    EXPECT_TRUE(Files::Exists(own + "Customers.json"));
    // The bundle is looked up by the lower-case name but stored under the name as the cast list
    // spells it.
    EXPECT_EQ(Files::Read(ZanforUtilities::CUSTOMER_BUNDLES_FOLDER_PATH() + "/Margot"), "margot");
    EXPECT_EQ(Files::Read(ZanforUtilities::GetGeneralBundleFolderPathWS(false) + "gameplaygeneral"), "gameplaygeneral");
    EXPECT_FALSE(Files::Exists(Files::Join(ZanforUtilities::CUSTOMER_BUNDLES_FOLDER_PATH(), "../../Escape")));
}

TEST_F(GameTest, AWaitThatNeverHoldsEndsAfterItsTimeout) {
    Vostrel::ScreenTextMan::SetText("");
    // The notes are static, so earlier ones are removed before the last note is checked.
    TestAutomation::AutomationMaster::notes.clear();
    const Ref<TestAutomation::AutomationMaster> harness = TestAutomation::AutomationMaster::Instance();
    bool ended = false;
    // The flag comes in as a parameter and not as a capture. The lambda is a temporary that is
    // gone after this statement, and its captures with it, while the suspended routine keeps its
    // own parameters. The reference stays valid because "ended" lives until the test returns.
    harness->StartRoutine([](bool& done) -> Routine {
        co_await TestAutomation::AutomationMaster::WaitFor([] { return false; }, 1, 30);
        done = true;
    }(ended));
    // The two runs enclose the timeout of 30: after 29 seconds the routine still waits, and after
    // 31 it must have ended although its condition never held.
    RunFor(29);
    EXPECT_FALSE(ended);
    RunFor(2);
    EXPECT_TRUE(ended);
    EXPECT_EQ(TestAutomation::AutomationMaster::notes.back(), "WaitFor timeout");

    // A button without handlers is pressed as nothing.
    const Ref<Node> plain = Node::Create("plain");
    plain->AddComponent<Button>();
    // Both calls only have to return: a button nobody listens to and a missing node are each
    // tolerated.
    TestAutomation::AutomationMaster::ClickButton(plain);
    TestAutomation::AutomationMaster::ClickButton(nullptr);
}

TEST_F(GameTest, TheBoxFliesItsRoutesInTurn) {
    const Ref<TestOpenBox> box = Node::Create("box")->AddComponent<TestOpenBox>();
    box->routes = {Node::Create("a"), Node::Create("b"), Node::Create("c")};
    // Each reset moves on to the next of the three routes, and after index 2 it wraps round to 0.
    // It also allows a new flight.
    for (const int expected : {1, 2, 0}) {
        box->RunReset();
        EXPECT_EQ(box->routeToGo, expected);
        EXPECT_TRUE(box->coroutineAllowed);
    }
    // At the end of the curve the weights of the first three points are zero, so the result is
    // exactly the last one.
    EXPECT_EQ(TestOpenBox::Bezier({0, 0}, {0, 1}, {1, 1}, {1, 0}, 1), Vec2(1, 0));
}

TEST_F(GameTest, AVariableTakesItsValueFromTheFile) {
    // The folder must exist before the file is written into it.
    Vostrel::Utilities::CheckAndCreateDirectory(Vostrel::Utilities::GetRuntimeDataFolderPath(false));
    Files::Write(Vostrel::VariablesMan::Filepath(), R"([{"_Key": "speed", "_Value": 2.5}, {"_Key": "", "_Value": 1}])");
    ASSERT_TRUE(Files::Exists(Vostrel::VariablesMan::Filepath())) << Vostrel::VariablesMan::Filepath();
    // Drops the list that was read earlier, so that the next use reads the file just written.
    Vostrel::VariablesMan::Forget();
    auto variable = std::make_shared<Vostrel::ReferenceVariable>();
    // Before Init the variable has no key and thus no value to give, so reading it is an error and
    // not a silent 0.
    EXPECT_THROW((void)variable->GetFloat(), Error);
    variable->Init("speed");
    EXPECT_FLOAT_EQ(variable->GetFloat(), 2.5f);
    // The entry with the empty key is not kept. The one that remains is the caller's own object
    // and not a copy, so a change to it is seen through the list as well.
    ASSERT_EQ(Vostrel::VariablesMan::fileVariables->size(), 1u);
    EXPECT_EQ(Vostrel::VariablesMan::fileVariables->front(), variable);
}

}  // namespace

#endif
