#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Launches the real program `velmora-drive` on a script, as a player launches the game: a run of its own on that data
/// folder, which the next launch on it finds as this one left it. `options` are the program's, such as "--offline".
/// Gives what went wrong, from the failed step on, or nothing when every step passed and the output holds no real
/// error (see `RealErrors`). The whole output stays beside the folder, in a log named after the script.
std::string LaunchDrive(const std::string& options, const std::string& dataFolder, const std::string& script);

/// The lines of a run's output that tell of a fault: an uncaught or caught exception, a failed lookup, a sanitizer's or
/// an assertion's report, and any error-level line other than the game's own traces, which it writes at that level.
std::vector<std::string> RealErrors(std::string_view output);

/// A line of a script or of a run's output, and whether a check should single it out.
struct LineCase {
    const char* line;
    bool singled;
};

/// Expects `check` to count one for each line that its case singles out and none for the others.
template <typename Check>
void ExpectSingledOut(std::span<const LineCase> cases, Check check) {
    for (const LineCase& c : cases) EXPECT_EQ(static_cast<std::size_t>(check(c.line)), c.singled ? 1u : 0u) << c.line;
}
