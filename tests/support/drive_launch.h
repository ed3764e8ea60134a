#pragma once

#include <string>

/// Launches the real program `velmora-drive` on a script, as a player launches the game: a run of its own on that data
/// folder, which the next launch on it finds as this one left it. `options` are the program's, such as "--offline".
/// Gives what went wrong, from the failed step on, or nothing when every step passed and no exception was logged. The
/// whole output stays beside the folder, in a log named after the script.
std::string LaunchDrive(const std::string& options, const std::string& dataFolder, const std::string& script);
