#pragma once

#include <string>

namespace platform {

// What a command line may say about where the game keeps its data and whom it talks to.
struct StartupOptions {
    // Empty for the user's own data folder.
    std::string dataFolder;
    // Empty for the one that the settings name, if any.
    std::string serverUrl;
    bool offline = false;
    std::string deepLink;
};

// Chooses the data folder, loads the settings and the preferences, sets the network switch, and sees to it that trouble
// with the save reaches the player. Throws engine::IoError when another copy of the game holds the folder.
void Start(const StartupOptions& options);
// Stores the preferences and lets the folder go.
void Stop();

}  // namespace platform
