#pragma once

#include <string>

/// What the command line says about a run of the game.
struct LaunchOptions {
    /// Empty for the usual data folder.
    std::string dataDir;
    /// Empty for the server of the settings.
    std::string serverUrl;
    bool offline = false;
    /// The link that the game was opened with, if any.
    std::string deepLink;
};

/// Opens the data folder and creates the persistent managers of assets/templates/Managers.xml.
void StartManagers(const LaunchOptions& options);

/// Starts the managers and loads the first scene. The screen is set up before, and the caller runs the frames.
/// Throws, with a line fit for the player, when the game cannot start.
void StartGame(const LaunchOptions& options);
