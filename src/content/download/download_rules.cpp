/*
 * Holds the limits that the download code checks records against: the switches and the player's
 * state come from the start point's functions when it has set them, and paths are kept below the
 * data folder.
 */
#include "content/download/download_rules.h"

#include "engine/io/files.h"

namespace DownloadRules {

StarterConfig Switches() {
    return switchesOfStartPoint ? switchesOfStartPoint() : StarterConfig();
}

bool IsFirstTimeUser() {
    return firstTimeUserOfStartPoint && firstTimeUserOfStartPoint();
}

bool StaysInDataFolder(const std::string& folder, const std::string& fileName) {
    // An empty name passes, so a folder can be judged alone. The folder is tested with "temp"
    // added, the subfolder where downloads wait.
    return (fileName.empty() || Files::IsSafeRelativePath(fileName)) &&
           Files::IsSafeRelativePath(Files::Join(folder, "temp"));
}

std::string PathInDataFolder(const std::string& folder, const std::string& fileName) {
    if (fileName.empty() || !StaysInDataFolder(folder, fileName)) return {};
    return Files::DataPath(Files::Join(folder, fileName));
}

}  // namespace DownloadRules
