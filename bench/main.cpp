/*
 * Reads the command line, then takes one of two paths. With a child kind given, the process does
 * that one job and returns its exit code. Otherwise it checks the requested figure names, finds
 * its own executable and the empty window program beside it, and measures. Standard exceptions on
 * either path become a message on stderr and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "bench/children.h"
#include "bench/figures.h"
#include "engine/core/log.h"

namespace {

bench::LevelChoice ReadLevel(const std::string& text) {
    bench::LevelChoice level;
    char rest = 0;
    // The trailing %c catches leftovers: "4-20-3" fills three fields and passes, "4-20-3x" fills
    // four and "4-20" two, so both are refused.
    if (std::sscanf(text.c_str(), "%d-%d-%d%c", &level.rest, &level.level, &level.tier, &rest) != 3) {
        throw CLI::ValidationError("--level", "expected a restaurant, level and tier such as 4-20-3");
    }
    return level;
}

// Built from the same table that --figure is checked against, so the help and the accepted names
// stay in step.
std::string Describe() {
    std::string text = "Figures:\n";
    for (const bench::FigureInfo& figure : bench::AllFigures()) {
        text += engine::Format("  {:<20} {} (at most {})\n", figure.name, figure.meaning, figure.limit);
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    bench::Options options;
    bench::ChildOptions child;
    std::vector<std::string> figures;
    bool verbose = false;

    CLI::App app(
        "Measures Velmora's performance figures, playing as a player would, and prints one line for each:\n"
        "name value limit. Drawing is offscreen unless SDL_VIDEODRIVER says otherwise.",
        "velmora-bench");
    app.add_option("--figure", figures, "Only this figure; may be repeated")->type_name("NAME");
    app.add_option("--window", options.windows,
                   "Only this window for the window figure, by its template; may be repeated")
        ->type_name("TEMPLATE");
    // Fills both structs, as either path may need the level. The default string is only help text;
    // the real default is in Options, and the two must be changed together.
    app.add_option_function<std::string>(
           "--level", [&](const std::string& text) { options.level = child.level = ReadLevel(text); },
           "The busiest level, as restaurant-level-tier")
        ->type_name("R-L-T")
        ->default_str("4-20-3");
    app.add_option("--seconds", options.seconds, "How long each stretch of play lasts, in game seconds")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--levels", options.levels, "How many levels the growth is measured over")
        ->check(CLI::Range(10, 1000))
        ->capture_default_str();
    app.add_option("--launches", options.launches, "How often each launch is timed; the median counts")
        ->check(CLI::Range(1, 50))
        ->capture_default_str();
    app.add_option("--shots", options.shots, "Save a picture of each stretch of play into this folder")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    app.add_option("--server", options.server,
                   "Times the start figure's launches online, against this server; offline when left out")
        ->type_name("URL");
    app.add_flag("--verbose", verbose, "Show the game's log");
    // A figure that needs a process of its own runs this program again with these.
    app.add_option("--child", child.kind)->group("");
    // The empty group keeps an option out of the help.
    app.add_option("--report", child.report)->group("");
    app.add_option("--data-dir", child.dataDir)->group("");
    app.footer(Describe());
    // Returns from main on a bad option, and also after --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    engine::Log::SetPrintLevel(verbose ? engine::LogLevel::Info : engine::LogLevel::Uncaught);
    // The final 0 keeps a value that is already in the environment. This has to be set before SDL
    // starts its video.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Where there is no sound card, looking for one only adds noise to the launches.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        // The level was stored while parsing; the other shared options are copied here, before the
        // child starts.
        if (!child.kind.empty()) {
            child.seconds = options.seconds;
            child.levels = options.levels;
            child.server = options.server;
            return bench::RunAsChild(child);
        }
        // An unknown name stops the run before anything is measured. Repeated names collapse in
        // the set, and with none given it stays empty, which means every figure.
        for (const std::string& name : figures) {
            const auto& all = bench::AllFigures();
            if (std::ranges::none_of(all, [&](const bench::FigureInfo& figure) { return figure.name == name; })) {
                std::cerr << "velmora-bench: there is no figure " << name << "\n";
                return EXIT_FAILURE;
            }
            options.only.insert(name);
        }
        // Resolved through /proc, so it holds whatever the working directory or the name used to
        // start the program. The window program must sit in the same folder.
        const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
        options.self = self.string();
        options.emptyWindow = (self.parent_path() / "velmora-bench-window").string();
        return bench::MeasureFigures(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "velmora-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
