/*
 * Reads the command line into the server's options, builds the server and keeps the process alive
 * until SIGINT or SIGTERM. The data folder and the pass phrase are worked out first, so that
 * parsing only overrides what the caller names. The clock and the signal mask are settled next,
 * and the server is built last. The main thread then sleeps in sigwait.
 */
#include <fmt/core.h>
#include <signal.h>

#include <CLI/CLI.hpp>

#include "devserver/server.h"
#include "engine/core/clock.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "generated/built_in_settings.h"

int main(int argc, char** argv) {
    using namespace engine;
    devserver::Options options{
        .dataFolder = Files::Parent(Files::ProgramFolder()) + "/server-data", .bots = true, .competitions = true};
    // The tables that it moves onto its clock are enciphered as the game's are, with the game's own setting.
    Settings::SetBuiltIn(kBuiltInSettings);
    // Reads the settings installed just above, so the two steps must stay in this order.
    options.dataPassPhrase = Settings::Get("data_pass_phrase");

    CLI::App app("A stand-in for the game server and the file host. It listens on loopback only.");
    app.add_option("--port", options.port, "The port; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataFolder, "Where the server keeps its data")->capture_default_str();
    app.add_option("--remote-dir", options.remoteFolder, "The files to serve, if not those of this build");
    app.add_option("--files-rate", options.filesRate,
                   "Sends files at BYTES a second, so that a test can act while one is on its way")
        ->type_name("BYTES")
        ->check(CLI::PositiveNumber);
    app.add_option("--request-seconds", options.requestSeconds,
                   "Closes a connection that has not sent its whole request within so many seconds")
        ->check(CLI::PositiveNumber);
    app.add_option("--world", options.worldFile,
                   "Seeds an empty store with the players and teams of this JSON file instead of the built-in ones");
    // The leading "!" makes the flag store false: bots start as true, and --no-bots turns them
    // off.
    app.add_flag("!--no-bots", options.bots, "Starts without simulated players");
    app.add_flag("!--no-competitions", options.competitions, "Runs no tournament and no rival race");
    app.add_flag("--seasons", options.seasons,
                 "Moves the special event's and the recipe collection's tables onto its clock, by whole seasons");
    app.add_option("--score-salt", options.scoreSalt,
                   "The salt of the team quest's score posts, as the game's setting");
    // Zero means that no clock was given, since the check below refuses it as a value.
    std::int64_t clockTicks = 0;
    app.add_option(
           "--clock", clockTicks,
           "Starts the wall clock at TICKS (100 ns since the year 1, as a drive's clock file holds), from where "
           "it runs on in real time; a script's save then meets a server of its own day")
        ->type_name("TICKS")
        ->check(CLI::PositiveNumber);
    // A request for help and a parse error both return from main here.
    CLI11_PARSE(app, argc, argv);
    // Before the server's thread starts, which only reads the clock.
    if (clockTicks > 0) {
        // Subtracts before the cast, because present-day tick counts exceed 2^53 and would lose
        // their last digits as doubles. An earlier TICKS gives a negative jump.
        Clock::JumpWallClock(static_cast<double>(clockTicks - Clock::UtcTicks()) / Clock::kTicksPerSecond);
    }

    // Blocked before the server's thread starts, so that only sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const devserver::Server server(options);
        fmt::print("Listening on {}\n", server.Url());
        // A piped stdout is buffered, so without the flush a waiting script would not see the
        // address, nor the port that 0 picked.
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-devserver: {}\n", error.what());
        return 1;
    }
}
