#include "harness/engine_test.h"

#include "app/built_in_settings.h"
#include "app/start_game.h"
#include "engine/app/headless.h"
#include "engine/core/fresh_start.h"
#include "engine/core/log_events.h"
#include "engine/io/files.h"
#include "engine/io/random_sources.h"
#include "engine/io/settings.h"
#include "engine/io/temporary_folder.h"
#include "source_folder.h"

namespace {

// Noon on Wednesday 12 June 2024, so that no test straddles a midnight or a weekend by chance.
constexpr std::int64_t kStartTicks = Clock::kUnixEpochTicks + 1'718'193'600 * Clock::kTicksPerSecond;

// Gives each test its world, and watches the log for it.
class TestWorld : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        logged.clear();
        expected.clear();
        Files::SetDataFolder(folder.emplace().Path());
        Files::SetCacheFolder(Files::Join(folder->Path(), "cache"));
        Clock::UseVirtual(kStartTicks);
        Random::Seed(1);
        RandomSources::UseSharedGenerator();
        Headless::Start();
    }

    // Listeners end in reverse order, so this still comes before the result is printed.
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const auto& [fragment, seen] : expected) {
            if (!seen) ADD_FAILURE() << "No exception was logged with \"" << fragment << '"';
        }
        // The next test meets a fresh launch, whatever this one left; what the save holds is stored in this one's
        // folder while it is still there.
        FreshStart::Run();
        folder.reset();
    }

    void OnLogged(LogLevel level, std::string_view message) {
        logged.emplace_back(message);
        if (level != LogLevel::Uncaught) return;
        bool wasExpected = false;
        for (auto& [fragment, seen] : expected) {
            if (message.find(fragment) != message.npos) seen = wasExpected = true;
        }
        if (!wasExpected) ADD_FAILURE() << "Uncaught exception: " << message;
    }

    std::optional<TemporaryFolder> folder;
    std::vector<std::string> logged;
    std::map<std::string, bool> expected;
};

// Owned by the test framework.
TestWorld* world = nullptr;

}  // namespace

const std::string& TestFolder() {
    return world->folder->Path();
}

std::string SourcePath(std::string_view relative) {
    return Files::Join(kSourceFolder, relative);
}

void ExpectLoggedException(std::string fragment) {
    world->expected.emplace(std::move(fragment), false);
}

bool WasLogged(std::string_view fragment) {
    return std::ranges::any_of(world->logged,
                               [&](const std::string& line) { return line.find(fragment) != line.npos; });
}

void BootGame() {
    StartGame({.dataDir = TestFolder(), .offline = true});
    RunFrames();
}

void EngineTest::TearDown() {
    FreshStart::Run();
}

Node& EngineTest::Stage() {
    if (!stage_) {
        stage_ = Node::Create("Stage");
        stage_->AddComponent<Canvas>();
    }
    return *stage_;
}

Node& EngineTest::Show(std::string_view xml) {
    static int count = 0;
    const std::string path = Format("Test/Shown{}", ++count);
    Templates::Define(path, std::string(xml));
    const Ref<Node> shown = Templates::Instantiate(path, Stage());
    RunFrames();
    return *shown;
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Settings::SetBuiltIn(BuiltInSettings());
    world = new TestWorld;
    ::testing::UnitTest::GetInstance()->listeners().Append(world);
    Log::Logged().Add([](LogLevel level, std::string_view message) { world->OnLogged(level, message); });
    FreshStart::Launched();
    return RUN_ALL_TESTS();
}
