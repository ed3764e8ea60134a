/*
 * Plays the game without a display from a script and turns the outcome into an exit status. The
 * entry point parses the options, supplies a temporary data folder if none was named, and hands
 * over to Play. Play fixes the random seed and the clock before the game starts, runs the script,
 * stops the game and then writes the clock beside the save, where the next run on that folder
 * picks it up.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>

#include "app/start_game.h"
#include "drive/player.h"
#include "drive/script.h"
#include "engine/app/headless.h"
#include "engine/core/clock.h"
#include "engine/core/log_events.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/random_sources.h"
#include "engine/io/settings.h"
#include "engine/io/temporary_folder.h"

namespace {

struct Options {
    LaunchOptions launch;
    std::uint64_t seed = 1;
    std::pair<int, int> size{1920, 1080};
    std::string script;
    std::string journal;
    double commitPause = 0;
    std::int64_t clockTicks = 0;
};

// Beside the save, the wall clock where the last run on it stopped: a run that follows starts there, as a relaunch
// would, and never goes back to an earlier time. A test writes it first to choose the moment of its first run.
constexpr char kClockFile[] = "drive_clock.txt";

// The file holds two integers, the UTC ticks and the local offset in ticks, so an offset of seven
// hours reads 252000000000. With no file, or with text that does not parse as both numbers, the
// clock stays as it was.
void ContinueClock(const std::string& dataDir) {
    const std::string path = engine::Files::Join(dataDir, kClockFile);
    if (!engine::Files::Exists(path)) return;
    std::istringstream stored(engine::Files::Read(path));
    std::int64_t utcTicks = 0, localOffsetTicks = 0;
    if (stored >> utcTicks >> localOffsetTicks) engine::Clock::UseVirtual(utcTicks, localOffsetTicks);
}

void StoreClock(const std::string& dataDir) {
    engine::Files::Write(engine::Files::Join(dataDir, kClockFile),
                         fmt::format("{} {}\n", engine::Clock::UtcTicks(), engine::Clock::LocalOffsetTicks()));
}

// Standard input is read to its end, so piped steps take effect only once the writer closes the
// pipe.
std::string ReadScript(const std::string& path) {
    if (path != "-") return engine::Files::Read(path);
    return {std::istreambuf_iterator<char>(std::cin), {}};
}

bool Play(const Options& options) {
    // It is static because the handler below captures nothing and is not removed here, so it may
    // still be called after this function has returned.
    static bool uncaught = false;
    engine::Log::Logged().Add(
        [](engine::LogLevel level, std::string_view) { uncaught |= level == engine::LogLevel::Uncaught; });

    // The whole script is read before the game starts, so that waiting on standard input takes no
    // part in the run.
    const std::string script = ReadScript(options.script);
    engine::Random::Seed(options.seed);
    engine::RandomSources::UseSharedGenerator();
    // Zero means that no time was given. ContinueClock comes second, so a clock file beside the
    // save overrides this time.
    if (options.clockTicks > 0) engine::Clock::UseVirtual(options.clockTicks, engine::Clock::LocalOffsetTicks());
    ContinueClock(options.launch.dataDir);
    engine::Headless::Start(options.size.first, options.size.second);
    // The journal and the pause are set before StartGame, so that commits made during the start
    // fall under them too.
    engine::Prefs::SetJournal(options.journal);
    engine::Prefs::SetCommitPause(options.commitPause);
    StartGame(options.launch);
    drive::RunFrames();
    bool passed = true;
    // Only a failed step is caught here, so the game is still stopped and its clock stored
    // afterwards. Other exceptions go up to the caller, which skips both.
    try {
        drive::RunScript(script, options.script == "-" ? "stdin" : options.script);
    } catch (const drive::Failure& failure) {
        std::cerr << "FAILED " << failure.what() << "\nOn the screen:\n" << drive::DescribeScreen();
        passed = false;
    }
    engine::Headless::Stop();
    // Written after the stop, so the stored time includes whatever the clock moved while stopping.
    StoreClock(options.launch.dataDir);
    // A failed script has printed its own message already, so this one is for a script that passed
    // while the log held an uncaught exception. Either one makes the run fail.
    if (passed && uncaught) std::cerr << "FAILED: an exception was logged as the game started or stopped\n";
    return passed && !uncaught;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays Velmora from a script, with no display and a virtual clock.", "velmora-drive");
    app.add_option("--data-dir", options.launch.dataDir, "The folder of the save; without it, a fresh one is used")
        ->type_name("DIR");
    app.add_option("--seed", options.seed, "The seed of every random choice")->type_name("N");
    // The text is split at the x, so 1280x720 fills the pair with 1280 and 720, and the range
    // applies to each number.
    app.add_option("--size", options.size, "The screen's size")
        ->delimiter('x')
        ->check(CLI::Range(180, 8192).description(""))
        ->type_name("WxH");
    CLI::Option* server = app.add_option("--server", options.launch.serverUrl, "The game server's address");
    // Naming a server and playing offline exclude each other, so giving both is a parse error.
    server->type_name("URL")->excludes(app.add_flag("--offline", options.launch.offline, "Play without a server"));
    app.add_option("--journal", options.journal, "Appends to FILE a line for each commit of the save, for fault tests")
        ->type_name("FILE");
    app.add_option("--commit-pause", options.commitPause,
                   "With a journal, waits SECONDS between each commit's journal line and its storing, for fault tests")
        ->type_name("SECONDS");
    app.add_option("--clock", options.clockTicks,
                   "Starts the clock at TICKS (100 ns since the year 1, as the clock file beside a save holds) rather "
                   "than now; a save's clock file still says where a run that follows goes on")
        ->type_name("TICKS")
        ->check(CLI::PositiveNumber);
    app.add_option("--link", options.launch.deepLink, "Opens the game from a link, as a tap on one would")
        ->type_name("URL");
    app.add_option("script", options.script, "The steps, one a line; - reads standard input")->required();
    app.footer("Steps:\n" + drive::DescribeSteps() +
               "A NODE is a name or the end of a path; NODE#2 is the second match. X Y are screen pixels from the\n"
               "bottom left corner, as tree prints them. In TEXT, \\n is the enter key.");
    CLI11_PARSE(app, argc, argv);

    try {
        // A script must never play on the player's own save by accident.
        std::optional<engine::TemporaryFolder> freshFolder;
        // The optional makes a folder only when one is needed. It is declared outside the
        // condition so that the folder outlives Play, which writes the clock file into it at the
        // end.
        if (options.launch.dataDir.empty()) options.launch.dataDir = freshFolder.emplace().Path();
        return Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "velmora-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
