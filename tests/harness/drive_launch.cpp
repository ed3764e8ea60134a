/*
 * Runs the game's driver program on a script in a separate process and turns its exit status and
 * log into a complaint, which is empty on success. A failed run gives its output from the failed
 * step on. A run that passed is still searched line by line for faults, with the game's harmless
 * error-level traces left out.
 */
#include "harness/drive_launch.h"

#include <array>
#include <cstdlib>
#include <sstream>

#include "engine/io/files.h"

namespace {

// Words that only a fault writes, on whatever level or in whatever program's voice.
constexpr std::array kFaultWords = {"uncaught: ",   "exception",        "Exception",   "map::at",
                                    "not found in", "what():",          "Sanitizer",   "runtime error:",
                                    "Assertion",    "terminate called", "Segmentation"};

// The game's traces that it writes at the error level although nothing went wrong in the program; a request that the
// server let fail is the server's.
constexpr std::array kTraces = {"OnSceneLoaded : ",
                                "[debugmusic] ",
                                "UpgradeMadeCountWithOutCheckDeliverTime resId ",
                                "OnInitData",
                                "last_state_require_key",
                                "last state",
                                "scene not ready",
                                "tutorial rest3",
                                "[OneSignalController] ",
                                "[DeviceNotification] GetLastLocalNotificationEnum intentData",
                                "[DeviceNotification] TrackLastLocalNotificationClick ",
                                "api protocol ",
                                "OnClosedpButton",
                                "OnContinueButton",
                                "ShowRewardedVideo No Ads : ",
                                "ShowInterstitial ",
                                "IsInterstitialPlacementCapped ",
                                "[TapjoyController] ",
                                "add score event ct done",
                                "retry send score event ct done",
                                "FetchNewDataEvent",
                                "ResetTimerReset2",
                                "ShowRewardClaimStreak",
                                "totalSpent ",
                                "OnSelect",
                                "to : ",
                                "ask heart cb  : ",
                                "SendHeartRequestCallBack  ",
                                "AskHeartRequestCallBack : ",
                                "resID "};

constexpr std::string_view kErrorLevel = "error: ";

bool IsTrace(std::string_view message) {
    for (const std::string_view trace : kTraces) {
        // A trace counts at the start or right after a space, so a prefix before it does no harm,
        // while the same letters inside a longer word do not excuse the line.
        if (message.starts_with(trace) || message.find(" " + std::string(trace)) != message.npos) return true;
    }
    return false;
}

bool IsFault(std::string_view line) {
    // Fault words are tried first and at any level, so a trace cannot hide them: "error: OnSelect
    // exception" is a fault, "error: OnSelect" alone is not.
    for (const std::string_view word : kFaultWords) {
        if (line.find(word) != line.npos) return true;
    }
    return line.starts_with(kErrorLevel) && !IsTrace(line.substr(kErrorLevel.size()));
}

}  // namespace

std::vector<std::string> RealErrors(std::string_view output) {
    std::vector<std::string> faults;
    std::istringstream lines{std::string(output)};
    for (std::string line; std::getline(lines, line);) {
        // What a failed step prints of the screen is the player's, not the program's.
        if (line.starts_with("FAILED") || line == "On the screen:") break;
        // The line is kept whole, with its level, and repeated lines are all kept in the order of
        // the output.
        if (IsFault(line)) faults.push_back(line);
    }
    return faults;
}

std::string LaunchDrive(const std::string& options, const std::string& dataFolder, const std::string& script) {
    using namespace engine;
    // Data folder "/tmp/a" and script "x/buy.txt" give "/tmp/a-buy.log", beside the folder and not
    // in it, so the log does not become part of the game's data. A second run of the same script
    // on that folder overwrites it.
    const std::string log = dataFolder + "-" + Files::FileNameWithoutExtension(script) + ".log";
    // The options stay unquoted so that the shell splits them into separate arguments. The error
    // stream is joined to the output after the redirection, so both land in the log.
    const std::string command =
        Format("'{}' {} --data-dir '{}' '{}' > '{}' 2>&1", Files::Join(Files::ProgramFolder(), "velmora-drive"),
               options, dataFolder, script, log);
    // The call waits for the program to end, so the log is complete when it is read.
    const int status = std::system(command.c_str());
    const std::string output = Files::Read(log);
    if (status != 0) {
        const std::size_t failed = output.find("FAILED");
        // Without the word FAILED, as after a crash before any step reports, the whole output is
        // given.
        return output.substr(failed == std::string::npos ? 0 : failed);
    }
    std::string complaint;
    for (const std::string& line : RealErrors(output)) complaint += "logged: " + line + "\n";
    return complaint;
}
