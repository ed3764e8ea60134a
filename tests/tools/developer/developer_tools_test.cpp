// The developer tools are tested where they are built.
#if VELMORA_DEVELOPER_TOOLS

#include <filesystem>

#include "data/cipher/encrypt_utils.h"
#include "data/currency/data_currency.h"
#include "data/save/data_manager.h"
#include "engine/core/log_events.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "foundation/utilities/files.h"
#include "level/play/gameplay_manager.h"
#include "platform/device.h"
#include "support/game_test.h"
#include "tools/cheats/cheat.h"
#include "tools/cheats/cheat_manager.h"
#include "tools/cheats/cheat_restaurant_manager.h"
#include "tools/cheats/zanfor_cheat_manager.h"
#include "tools/debug/debug_go.h"
#include "tools/debug/hero.h"
#include "tools/debug/log_man.h"
#include "tools/debug/stats_man.h"
#include "tools/developer/automation/automation_master.h"
#include "tools/developer/overlays/screen_text_man.h"
#include "tools/developer/overlays/variables_man.h"
#include "tools/developer/scenes/test_scenes.h"

namespace {

namespace fs = std::filesystem;

// Runs in the test's folder, where "cheat.txt" is looked for.
class CheatFileTest : public GameTest {
protected:
    // The working folder belongs to the whole process. The old one is saved before the change and
    // put back by the destructor, or later tests would run in this test's folder.
    CheatFileTest() : previous_(fs::current_path()) { fs::current_path(TestFolder()); }
    ~CheatFileTest() override { fs::current_path(previous_); }

    static void Write(const std::string& text) {
        Files::Write(Cheat::Filepath(), text);
        // Drops what Cheat has already read, so that a second Write within one test takes effect.
        Cheat::Forget();
    }

private:
    fs::path previous_;
};

TEST_F(CheatFileTest, ALineIsFoundByItsStartAndOffWhenItEndsInAStar) {
    // A backslash parts key from value. "speed" is the start of both lines and the first match
    // wins, so it gives 5 here and 9 once the lines are swapped. The second text also shows that
    // Windows line ends don't get into the value.
    Write("speed\\5\nspeedy\\9\n");
    EXPECT_EQ(Cheat::Get("speed", 0), 5);
    EXPECT_EQ(Cheat::Get("speedy", 0), 9);
    Write("speedy\\9\r\nspeed\\5\r\n");
    EXPECT_EQ(Cheat::Get("speed", 0), 9) << "the longer key's line comes first";

    // Three special lines: the star switches numOT3 off, so the fallback 0 comes back and not 2;
    // the text after the second backslash of "note" is a remark; and "x" is no number, so "bad"
    // gives the caller's fallback.
    Write("numOT3\\2*\nnote\\3\\the reason\nbad\\x#\n");
    EXPECT_FALSE(Cheat::Get("numOT3"));
    EXPECT_EQ(Cheat::Get("numOT3", 0), 0);
    EXPECT_EQ(Cheat::Get("note", 0), 3);
    EXPECT_EQ(Cheat::Get("bad", 7), 7);
    int result = 0;
    EXPECT_FALSE(Cheat::TryGet("bad", result));
    // A failed TryGet overwrites the result with the lowest int, so the 0 set before doesn't
    // survive.
    EXPECT_EQ(result, std::numeric_limits<int>::min());
    std::optional<std::string> text;
    EXPECT_TRUE(Cheat::TryGet("note", text));
    EXPECT_EQ(text, "3");
    EXPECT_FALSE(Cheat::Get("absent"));
}

TEST_F(CheatFileTest, ALineChoosesHowItIsLogged) {
    std::vector<std::pair<LogLevel, std::string>> lines;
    Log::Logged().Add([&lines](LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    // The marks after a key choose the log line and are not part of the key that is looked up: "#"
    // logs at Info, "@" on the second line raises it to Warning, and "$" writes the key in bold
    // blue. A line without a mark logs nothing.
    Write("shown#\nwarned@!\nblue$\\1\nquiet\\2\n");
    EXPECT_TRUE(Cheat::Get("shown"));
    EXPECT_TRUE(Cheat::Get("warned"));
    EXPECT_EQ(Cheat::Get("blue", 0), 1);
    EXPECT_EQ(Cheat::Get("quiet", 0), 2);
    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Info, "cheat: shown"},
        {LogLevel::Warning, "cheat: warned"},
        {LogLevel::Info, "<color=blue><b>blue</b></color>"}};
    // The whole list is compared, so a line logged for "quiet" would fail here too.
    EXPECT_EQ(lines, expected);
}

// Forced values come only from a developer's device, and even there only a development editor would use them.
TEST_F(GameTest, TheCheatTableMarksItselfButChangesNothingHere) {
    const std::string device = platform::Device::Get().Info().uniqueId;
    // The null entry stands between two others to show that it doesn't stop the load.
    Files::Write(CheatManager::Filepath(), R"([{"tag": "LEVEL_TIME", "value": {"floatValue": 2.9}}, null,
                                               {"tag": 7, "value": {"active": false, "stringValue": "Oven"}}])");
    CheatManager::data.clear();
    CheatManager::activated = false;
    CheatManager::Load();
    EXPECT_FALSE(CheatManager::activated) << "read on a device that is not a developer's";

    // Load accepts the table only when this device's id is in the list. The data is cleared first,
    // so what is found afterwards comes from this second load.
    Settings::Set("debug_devices", Format(R"(["{}"])", device));
    CheatManager::data.clear();
    CheatManager::Load();
    EXPECT_TRUE(CheatManager::activated);
    // The entry has no "active" field, and counts as active without it.
    EXPECT_TRUE(CheatManager::data[CHEAT_TAG::LEVEL_TIME].active);
    EXPECT_FLOAT_EQ(CheatManager::data[CHEAT_TAG::LEVEL_TIME].floatValue, 2.9f);
    // The size doesn't depend on the file, which lists only two tags: Load leaves _COUNT + 1
    // entries.
    EXPECT_EQ(CheatManager::data.size(), static_cast<std::size_t>(CHEAT_TAG::_COUNT) + 1);
    EXPECT_FALSE(CheatManager::IsActive(CHEAT_TAG::LEVEL_TIME));
    // The table holds 2.9, yet the caller gets its own 90 back, because IsActive is false in this
    // build.
    EXPECT_EQ(CheatManager::GetValue(CHEAT_TAG::LEVEL_TIME, 90), 90);

    // A file that doesn't parse must neither throw out of Load nor leave a cheat active.
    Files::Write(CheatManager::Filepath(), "[{broken");
    CheatManager::data.clear();
    CheatManager::Load();
    EXPECT_FALSE(CheatManager::data[CHEAT_TAG::LEVEL_TIME].active);
}

// The collected log and the console keep only their newest part, however long the run.
TEST_F(GameTest, TheCollectedLogIsNumberedFilteredAndBounded) {
    const Ref<Vostrel::LogMan> collector = Node::Create("Log")->AddComponent<Vostrel::LogMan>();
    // This known message is filtered out although it is an error, and warnings aren't collected,
    // so there is still no text at all.
    collector->Keep(LogLevel::Error, "atlasRequested wasn't listened", "");
    collector->Keep(LogLevel::Warning, "a warning", "");
    EXPECT_FALSE(collector->Text().has_value());
    collector->Keep(LogLevel::Error, "first", "");
    collector->Keep(LogLevel::Uncaught, "second", "");
    collector->Keep(LogLevel::Error, "third", "");
    // Only kept entries take a number: "first" is 1, "second" 2 and "third" 3, whatever was
    // filtered before. An Uncaught entry is headed as an exception.
    EXPECT_NE(collector->Text()->find("[Error] #3"), std::string::npos);
    EXPECT_NE(collector->Text()->find("[Exception] #2"), std::string::npos);
    // That is 500,000 characters even without the headings. The newest part has to begin with a
    // heading, so old text is dropped by whole entries.
    for (int i = 0; i < 5000; ++i) collector->Keep(LogLevel::Error, std::string(100, 'x'), "");
    EXPECT_LE(collector->Text()->size(), Vostrel::LogMan::kMaxText);
    EXPECT_TRUE(collector->Text()->starts_with("[Error]")) << "cut in the middle of an entry";

    for (int i = 0; i < 1000; ++i) Vostrel::ScreenTextMan::AppendNewLine(std::string(100, 'y'));
    EXPECT_LE(Vostrel::ScreenTextMan::Text().size(), Vostrel::ScreenTextMan::kMaxText);
}

TEST_F(GameTest, StatsAverageOverRefreshes) {
    const Ref<Vostrel::StatsMan> stats = Node::Create("Stats")->AddComponent<Vostrel::StatsMan>();
    stats->lastInterval = 10;
    stats->frames = 60;
    // 60 frames in 11.25 - 10 = 1.25 seconds are 48 per second, and 1000 / 48 gives 20.83
    // milliseconds a frame.
    stats->Refresh(11.25f);
    EXPECT_FLOAT_EQ(stats->rate, 48);
    EXPECT_NEAR(stats->frameMilliseconds, 20.83f, 0.01f);
    stats->frames = 30;
    // Refresh has moved lastInterval to 11.25, so these 30 frames took one second. The average is
    // that of the two rates, (48 + 30) / 2 = 39; all frames over all the time would give 90 / 2.25
    // = 40.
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
    // Set before the error is raised, because the message on the panel names the current
    // restaurant.
    Gameplay::GameplayManager::CurrentRestaurant = 4;
    // The call does two things: it fills the panel and then throws, which is what ends the
    // operation that found the bad data. The panel has to be showing already for its text to be
    // checked.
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
    // The steps go from the live server to the developer's, then to its "apix" path, and from
    // there back to the developer's plain address and not to the live one.
    EXPECT_EQ(ZanforCheatManager::NextServerUrl("https://live.example"), "http://dev.example");
    EXPECT_EQ(ZanforCheatManager::NextServerUrl("http://dev.example"), "http://dev.example/apix");
    EXPECT_EQ(ZanforCheatManager::NextServerUrl("http://dev.example/apix"), "http://dev.example");
    EXPECT_EQ(ZanforCheatManager::DiagnosticReport().substr(0, 9), "Res: 4, L");
}

// A designer's export is checked before it takes the place of what the game reads, and its folder stays inside the
// data folder.
TEST_F(GameTest, OnlyAnExportThatReadsAsItsKindIsWritten) {
    using Export = CheatRestaurantManager::Export;
    EXPECT_TRUE(CheatRestaurantManager::IsValidExport(Export::Gameplay, R"({"rows": []})"));
    EXPECT_FALSE(CheatRestaurantManager::IsValidExport(Export::Gameplay, "<html>Sign in</html>"));
    // This one parses as JSON, but its "rows" is a number and not a list, so parsing alone is not
    // enough to pass.
    EXPECT_FALSE(CheatRestaurantManager::IsValidExport(Export::Endless, R"({"rows": 3})"));
    const std::string rows = R"([{"idMap": 4, "idlevel": 2, "tier": 1, "upgrade": 3}])";
    const std::string enciphered = EncryptUtils::EncryptStringDefault(rows);
    // The round trip is checked first, so that a refusal below can't come from the cipher itself.
    EXPECT_EQ(EncryptUtils::DecryptStringDefault(enciphered), rows);
    EXPECT_TRUE(CheatRestaurantManager::IsValidExport(Export::UpgradeCheat, enciphered));
    EXPECT_FALSE(CheatRestaurantManager::IsValidExport(Export::UpgradeCheat, rows)) << "it comes enciphered";

    EXPECT_FALSE(CheatRestaurantManager::ExportPath(Export::Gameplay, 4).empty());
    // Three ways out of the data folder: a step up at the start, an absolute path, and steps
    // hidden behind a folder name. The last goes one down and two up, which ends one level above.
    for (const char* folder : {"../elsewhere", "/etc", "designer/../../up"}) {
        Settings::Set("designer_exports", folder);
        EXPECT_EQ(CheatRestaurantManager::ExportPath(Export::Gameplay, 4), "") << folder;
    }
}

// What the panel reads from the designers' folder replaces the game's file only when it reads as its kind.
TEST_F(GameTest, TheDesignersPanelWritesOnlyAGoodExport) {
    using Export = CheatRestaurantManager::Export;
    const Ref<Node> holder = Node::Create("Designers");
    // Switched off before the component is added, so the panel doesn't start by itself; the test
    // gives it the one text field that it reads.
    holder->SetActive(false);
    const Ref<CheatRestaurantManager> panel = holder->AddComponent<CheatRestaurantManager>();
    panel->txtLog2 = Node::Create("log")->AddComponent<Text>();
    // The number picks the paths and the name goes into the log lines, here with a letter outside
    // ASCII.
    CheatRestaurantManager::SetRestaurantChoose(1, "Café");
    const std::string source = CheatRestaurantManager::ExportPath(Export::Upgrade, 1);
    const std::string target = CheatRestaurantManager::TargetPath(Export::Upgrade, 1);
    // Files::Write is given a path in the designers' folder, which has to exist by then.
    Vostrel::Utilities::CheckAndCreateDirectory(fs::path(source).parent_path().string());

    Files::Write(source, "<html>Sign in to continue</html>");
    panel->ClickDownloadUpgrade();
    EXPECT_FALSE(Files::Exists(target));
    // A source that is read but refused is logged as a failed write, while a source that is
    // missing, as at the end of this test, is logged as a failed download.
    EXPECT_EQ(panel->txtLog2->GetText(), "Write file data upgrade Café ERROR");

    Files::Write(source, R"({"datas": []})");
    panel->ClickDownloadUpgrade();
    EXPECT_EQ(Files::Read(target), R"({"datas": []})");
    EXPECT_EQ(panel->txtLog2->GetText(), "Downloading data upgrade Café COMPLETE");

    Files::Delete(source);
    panel->ClickDownloadUpgrade();
    EXPECT_EQ(panel->txtLog2->GetText(), "Downloading data upgrade Café ERROR");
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
    // A digit alone sets the scale to its own value, so 5 gives 5 and 0 stops the clock. With
    // Control held it counts tenths: 5 gives 0.5.
    for (const Case& step : {Case{Key::Digit5, true, 0.5f}, Case{Key::Digit5, false, 5}, Case{Key::Digit0, false, 0}}) {
        if (step.control) Input::FeedKeyDown(Key::Control);
        Input::FeedKeyDown(step.digit);
        // The frame makes the fed key a press that HandleShortcuts can see.
        RunFrames(1);
        hero->HandleShortcuts();
        EXPECT_FLOAT_EQ(Clock::TimeScale(), step.scale);
        Input::FeedKeyUp(step.digit);
        if (step.control) Input::FeedKeyUp(Key::Control);
        // The release gets a frame of its own, so that the same digit counts as a new press in the
        // next case.
        RunFrames(1);
    }
    // The scale is shared by the whole process, and the last case left it at 0.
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
    // Four lines: an empty folder, one with a file in it, and the outside folder twice, by a
    // relative and by an absolute path. The outside folder is empty too, so only its place can
    // save it.
    Files::Write((work / "EditorData" / "EmptyFolders.txt").string(), "empty\nfull\n../outside\n" + outside.string());
    // DeleteEmptyFolders looks for its list, and for the folders named there, from the working
    // folder. The old one is put back before the checks.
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
    // With no code set, the runner stands at restaurant 10.
    EXPECT_EQ(runner->RestCheat(), 10);
    runner->restCheat = RestCode::Rest1000;
    EXPECT_EQ(runner->RestCheat(), 1000);
}

TEST_F(GameTest, AWaitThatNeverHoldsEndsAfterItsTimeout) {
    Vostrel::ScreenTextMan::SetText("");
    // The notes are static, so they are emptied to make sure that the last one found below comes
    // from this wait.
    TestAutomation::AutomationMaster::notes.clear();
    const Ref<TestAutomation::AutomationMaster> harness = TestAutomation::AutomationMaster::Instance();
    bool ended = false;
    // The flag is passed as a parameter and not captured: a coroutine's captures live in the
    // lambda object, which is gone once this statement ends, while the reference to `ended` stays
    // good for the whole test.
    harness->StartRoutine([](bool& done) -> Routine {
        co_await TestAutomation::AutomationMaster::WaitFor([] { return false; }, 1, 30);
        done = true;
    }(ended));
    // The limit is 30 seconds, so the wait is still on at 29 and over at 31.
    RunFor(29);
    EXPECT_FALSE(ended);
    RunFor(2);
    EXPECT_TRUE(ended);
    EXPECT_EQ(TestAutomation::AutomationMaster::notes.back(), "WaitFor timeout");

    // A button without handlers is pressed as nothing.
    const Ref<Node> plain = Node::Create("plain");
    plain->AddComponent<Button>();
    TestAutomation::AutomationMaster::ClickButton(plain);
    // There is nothing to compare here: both calls pass by returning without an error, the null
    // node included.
    TestAutomation::AutomationMaster::ClickButton(nullptr);
}

TEST_F(GameTest, TheBoxFliesItsRoutesInTurn) {
    const Ref<TestOpenBox> box = Node::Create("box")->AddComponent<TestOpenBox>();
    box->routes = {Node::Create("a"), Node::Create("b"), Node::Create("c")};
    // Each reset moves on by one and wraps at the number of routes: 0, 1, 2 and back to 0. It also
    // allows the next flight to start.
    for (const int expected : {1, 2, 0}) {
        box->RunReset();
        EXPECT_EQ(box->routeToGo, expected);
        EXPECT_TRUE(box->coroutineAllowed);
    }
    // At t = 1 the weights of the first three points are zero, so the curve ends exactly on the
    // fourth.
    EXPECT_EQ(TestOpenBox::Bezier({0, 0}, {0, 1}, {1, 1}, {1, 0}, 1), Vec2(1, 0));
}

TEST_F(GameTest, AVariableTakesItsValueFromTheFile) {
    Vostrel::Utilities::CheckAndCreateDirectory(Vostrel::Utilities::GetRuntimeDataFolderPath(false));
    Files::Write(Vostrel::VariablesMan::Filepath(), R"([{"_Key": "speed", "_Value": 2.5}, {"_Key": "", "_Value": 1}])");
    ASSERT_TRUE(Files::Exists(Vostrel::VariablesMan::Filepath())) << Vostrel::VariablesMan::Filepath();
    // Makes the next use read the file just written, and not values held from before.
    Vostrel::VariablesMan::Forget();
    auto variable = std::make_shared<Vostrel::ReferenceVariable>();
    // A variable without a name has nothing to look up, so reading it throws.
    EXPECT_THROW((void)variable->GetFloat(), Error);
    variable->Init("speed");
    EXPECT_TRUE(Vostrel::VariablesMan::GetData(variable));
    EXPECT_FLOAT_EQ(variable->GetFloat(), 2.5f);
    ASSERT_EQ(Vostrel::VariablesMan::fileVariables->size(), 1u);
    // Comparing the shared pointers shows that the list holds the caller's own object and not a
    // copy.
    EXPECT_EQ(Vostrel::VariablesMan::fileVariables->front(), variable);
}

}  // namespace

#endif
