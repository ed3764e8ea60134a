#pragma once

#include "engine/engine.h"

// All that shipped code asks of the developer tools. A developer build answers from the tools themselves; a build
// without them answers from release/ beside this file: nothing is set, no level runs on its own, and no panel shows.
namespace DeveloperSeam {

// Whether a level runs on its own from the developer's runner, outside the map.
bool IsDebugRun();
// The level the developer chose for such a run, or `otherwise` when there is none.
int ChosenLevelOr(int otherwise);
// Whether the developer's runner asked for a log of each missing sprite, or of the game modes as a level starts.
bool LogsNullSprites();
bool LogsGameModes();
// Whether the developer panel is there.
bool HasPanel();
// Shows a level-data error's whole text on the developer panel, where there is one, and clears it again.
void ShowLevelDataError(const std::string& message);
void ClearLevelDataError();
// Adds a timing or notice to the developer's list of measures.
void ReportMeasure(const std::string& text);

}  // namespace DeveloperSeam
