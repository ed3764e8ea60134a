#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <optional>

#include "app/start_game.h"
#include "engine/app/headless.h"
#include "engine/core/log_events.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/temporary_folder.h"
#include "tools/drive/player.h"
#include "tools/drive/script.h"

namespace {

struct Options {
    LaunchOptions launch;
    std::uint64_t seed = 1;
    std::pair<int, int> size{1920, 1080};
    std::string script;
    std::string journal;
};

std::string ReadScript(const std::string& path) {
    if (path != "-") return engine::Files::Read(path);
    return {std::istreambuf_iterator<char>(std::cin), {}};
}

bool Play(const Options& options) {
    static bool uncaught = false;
    engine::Log::Logged().Add(
        [](engine::LogLevel level, std::string_view) { uncaught |= level == engine::LogLevel::Uncaught; });

    const std::string script = ReadScript(options.script);
    engine::Random::Seed(options.seed);
    engine::Headless::Start(options.size.first, options.size.second);
    engine::Prefs::SetJournal(options.journal);
    StartGame(options.launch);
    drive::RunFrames();
    bool passed = true;
    try {
        drive::RunScript(script, options.script == "-" ? "stdin" : options.script);
    } catch (const drive::Failure& failure) {
        std::cerr << "FAILED " << failure.what() << "\nOn the screen:\n" << drive::DescribeScreen();
        passed = false;
    }
    engine::Headless::Stop();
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
    app.add_option("--size", options.size, "The screen's size")
        ->delimiter('x')
        ->check(CLI::Range(180, 8192).description(""))
        ->type_name("WxH");
    CLI::Option* server = app.add_option("--server", options.launch.serverUrl, "The game server's address");
    server->type_name("URL")->excludes(app.add_flag("--offline", options.launch.offline, "Play without a server"));
    app.add_option("--journal", options.journal, "Appends to FILE a line for each commit of the save, for fault tests")
        ->type_name("FILE");
    app.add_option("script", options.script, "The steps, one a line; - reads standard input")->required();
    app.footer("Steps:\n" + drive::DescribeSteps() +
               "A NODE is a name or the end of a path; NODE#2 is the second match. X Y are screen pixels from the\n"
               "bottom left corner, as tree prints them. In TEXT, \\n is the enter key.");
    CLI11_PARSE(app, argc, argv);

    try {
        // A script must never play on the player's own save by accident.
        std::optional<engine::TemporaryFolder> freshFolder;
        if (options.launch.dataDir.empty()) options.launch.dataDir = freshFolder.emplace().Path();
        return Play(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "velmora-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
