#pragma once

#include "content/download/starter_config.h"

// What both formats of file record are held to.
namespace DownloadRules {

// What the boot's start point tells the downloads, read when they need it. The start point sets both as it starts;
// before that all switches are off and no player is new.
inline std::function<StarterConfig()> switchesOfStartPoint;
inline std::function<bool()> firstTimeUserOfStartPoint;

// The start-up switches; all are off while there is no start point.
StarterConfig Switches();
// Whether the start point took the player for one in the first session.
bool IsFirstTimeUser();
// Whether a record's folder, which may be empty, and its file name stay inside the data folder.
bool StaysInDataFolder(const std::string& folder, const std::string& fileName);
// The full path of such a file; empty when it would lie outside.
std::string PathInDataFolder(const std::string& folder, const std::string& fileName);

}  // namespace DownloadRules
