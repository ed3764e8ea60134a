/*
 * Runs velmora-drive through the shell and turns its exit code and log into a message for a test.
 */
#include "support/drive_launch.h"

#include <cstdlib>

#include "engine/io/files.h"

std::string LaunchDrive(const std::string& options, const std::string& dataFolder, const std::string& script) {
    using namespace engine;
    const std::string log = dataFolder + "-" + Files::FileNameWithoutExtension(script) + ".log";
    const std::string command =
        Format("'{}' {} --data-dir '{}' '{}' > '{}' 2>&1", Files::Join(Files::ProgramFolder(), "velmora-drive"),
               options, dataFolder, script, log);
    if (std::system(command.c_str()) == 0) return {};
    const std::string output = Files::Read(log);
    // Without that word in the log, as when the program never started, the whole output is given.
    const std::size_t failed = output.find("FAILED");
    return output.substr(failed == std::string::npos ? 0 : failed);
}
