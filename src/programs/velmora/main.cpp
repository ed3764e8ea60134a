/*
 * Starts the game in a window from the command line. The options fill a launch record and a window
 * record, the window is opened, the game starts in it, and the window's loop runs until it ends.
 * The scene is then shut down before the platform, and an exception on the way is printed and
 * gives exit status 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "app/start_game.h"
#include "engine/app/game_window.h"
#include "engine/scene/lifecycle.h"
#include "platform/startup.h"

namespace {

constexpr int kSmallestSide = 180;
constexpr int kLargestSide = 8192;

void ReadSize(const std::string& text, engine::WindowOptions& window) {
    char rest = 0;
    const auto inRange = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    // The trailing %c converts only when something follows the size, so 1280x720 counts 2 and
    // passes, while 1280x720p counts 3 and 1280x counts 1. Five digits at most keep each number
    // within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &window.width, &window.height, &rest) != 2 || !inRange(window.width) ||
        !inRange(window.height)) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
}

}  // namespace

int main(int argc, char** argv) {
    LaunchOptions launch;
    engine::WindowOptions window{.title = "Velmora"};

    CLI::App app("Velmora, a restaurant time-management game.", "velmora");
    app.add_option("--data-dir", launch.dataDir, "The folder of the save and the downloads")->type_name("DIR");
    app.add_option("--server", launch.serverUrl, "The game server's address")->type_name("URL");
    app.add_flag("--offline", launch.offline, "Play without a server");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, window); }, "The window's size")
        ->type_name("WxH");
    app.add_flag("--fullscreen", window.fullscreen, "Fill the display");
    app.add_option("link", launch.deepLink, "A deep link to open")->type_name("URL");
    CLI11_PARSE(app, argc, argv);

    try {
        engine::GameWindow gameWindow(window);
        StartGame(launch);
        gameWindow.Run();
        // The scene goes first because platform::Stop closes the preferences, which are thus still
        // open while the scene shuts down.
        engine::Lifecycle::Shutdown();
        platform::Stop();
    } catch (const std::exception& error) {
        std::cerr << "velmora: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
