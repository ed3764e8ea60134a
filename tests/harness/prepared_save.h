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

/// Changes the save in `folder` as a launch would, in a process of its own: the boot passed, then `change` run on the
/// started managers, and a few frames committed.
void ChangeSave(const std::string& folder, const std::function<void()>& change);

/// A save made as `PrepareSaveOnMap` makes it, at the deli's tenth level, where teams open: the café and the deli
/// unlocked, `gems` gems and the stars that the bots' teams ask of a member; then `more`, if given.
void PrepareSaveAtTheTeams(const std::string& folder, int gems, const std::function<void()>& more = {});

/// A save made as `PrepareSaveOnMap` makes it, where the tournaments and races open: restaurants 1, 4 and 6 unlocked at
/// their twentieth, twentieth and tenth levels, `gems` gems and 60 stars, a player who once paid, whom the beginners'
/// offers leave alone, and a chef named "Pia", whom nothing asks for a name.
void PrepareSaveAtTheCompetitions(const std::string& folder, int gems);
