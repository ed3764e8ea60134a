#pragma once

#include <map>
#include <string>
#include <vector>

#include "bench/session.h"

namespace bench {

/// What a child run wrote, by word.
using Report = std::map<std::string, double>;

/// Starts `program` with `arguments` and `--report FILE`, waits for it, and gives what it wrote, with `launched` as the
/// steady clock's seconds just before it started. Throws when it failed or wrote nothing.
Report RunChild(const std::string& program, std::vector<std::string> arguments);

/// A launch's report gives when each of its stages ended under the first, and the time of each part under the second.
inline const std::string kMarkPrefix = "at_";
inline const std::string kPartPrefix = "took_";

/// The steady clock in seconds, the same in every process of this machine.
double SteadySeconds();

struct ChildOptions {
    std::string kind;
    std::string report;
    std::string dataDir;
    /// Empty for an offline launch.
    std::string server;
    LevelChoice level;
    float seconds = 60;
    int levels = 100;
};

/// The child's side: measures one thing in a process of its own and writes it to the report.
int RunAsChild(const ChildOptions& options);

}  // namespace bench
