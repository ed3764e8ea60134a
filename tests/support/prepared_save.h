#pragma once

#include <functional>
#include <set>
#include <string>

/// Every lesson of the game by the key that stores it as done: the guide's on the map, each restaurant's in its levels,
/// and those that an event starts in any level.
std::set<std::string> AllLessons();

/// Makes a save in `folder` as a launch would, in a process of its own so that this one's managers stay untouched: the
/// boot passed, every lesson done, then `prepare` (unlocks, levels, wallet...) run on the started managers, and a few
/// frames committed. The drive clock starts at the test's own time.
void PrepareSaveOnMap(const std::string& folder, const std::function<void()>& prepare);
